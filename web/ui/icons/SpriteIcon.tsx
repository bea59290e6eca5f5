import { useId } from 'react';

export interface SpriteIconProps {
  /** Symbol name without its prefix. */
  name: string;
  /** Accessible name; without it the icon is hidden from assistive technology. */
  title?: string;
  className?: string;
}

interface SpriteSymbolProps extends SpriteIconProps {
  spriteUrl: string;
  prefix: string;
  viewBox: string;
  height: number | undefined;
}

/** One symbol of a sprite file, drawn in the current text colour. */
export function SpriteSymbol({ spriteUrl, prefix, viewBox, height, name, title, className }: SpriteSymbolProps) {
  const titleId = useId();
  const labelled = title !== undefined;
  return (
    <svg
      className={className}
      height={height}
      style={{ width: 'auto' }}
      viewBox={viewBox}
      preserveAspectRatio="xMidYMid meet"
      role={labelled ? 'img' : undefined}
      aria-labelledby={labelled ? titleId : undefined}
      aria-hidden={labelled ? undefined : 'true'}
    >
      {labelled && <title id={titleId}>{title}</title>}
      <use href={`${spriteUrl}#${prefix}${name}`} />
    </svg>
  );
}

/** Height of a size name; unknown names get the fallback. */
export function sizeHeight(sizes: Record<string, number>, size: string | undefined, fallback: number | undefined) {
  return size !== undefined && Object.hasOwn(sizes, size) ? sizes[size] : fallback;
}
