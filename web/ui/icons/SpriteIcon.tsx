import { useId } from 'react';
import { SYMBOL_URLS } from 'virtual:sprite-symbols';
import { SPRITE_URLS } from './spriteUrls';

export interface SpriteIconProps {
  /** Symbol name without its prefix. */
  name: string;
  /** Accessible name; without it the icon is hidden from assistive technology. */
  title?: string;
  className?: string;
}

const UI_SIZES = { xs: 12, sm: 14, md: 16, lg: 20, xl: 24 };

/** What each sprite file holds: its id prefix, its symbols' view box, its size names. */
const SPRITES = {
  controls: { prefix: 'controls/', viewBox: '0 0 20 20', sizes: { sm: 14, md: 20 }, unknownSize: undefined },
  icons: { prefix: 'icons/', viewBox: '0 0 24 24', sizes: UI_SIZES, unknownSize: 16 },
  images: { prefix: 'images/', viewBox: '0 0 24 24', sizes: { ...UI_SIZES, xxl: 36 }, unknownSize: 16 },
} as const satisfies Record<keyof typeof SPRITE_URLS, unknown>;

interface SpriteSymbolProps extends SpriteIconProps {
  sprite: keyof typeof SPRITES;
  size: string | undefined;
}

/** One symbol of a sprite file, drawn in the current text colour. */
export function SpriteSymbol({ sprite, size, name, title, className }: SpriteSymbolProps) {
  const titleId = useId();
  const { prefix, viewBox, sizes, unknownSize } = SPRITES[sprite];
  const height = size !== undefined && Object.hasOwn(sizes, size) ? sizes[size as keyof typeof sizes] : unknownSize;
  const labelled = title !== undefined;
  const symbolId = `${prefix}${name}`;
  // A symbol's own file where the build made one; else the sprite file.
  const file = Object.hasOwn(SYMBOL_URLS, symbolId) ? SYMBOL_URLS[symbolId] : SPRITE_URLS[sprite];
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
      <use href={`${file}#${symbolId}`} />
    </svg>
  );
}
