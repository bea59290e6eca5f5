import { SPRITE_URLS } from './spriteUrls';
import { SpriteSymbol, sizeHeight, type SpriteIconProps } from './SpriteIcon';

const CONTROL_ICON_SIZES: Record<string, number> = { sm: 14, md: 20 };

export type ControlIconSize = 'sm' | 'md';

/** A glyph of the controls sprite (20 x 20): window buttons, chevrons, field adornments. */
export function ControlIcon({ name, title, size = 'md' }: Omit<SpriteIconProps, 'className'> & { size?: ControlIconSize | (string & {}) }) {
  return (
    <SpriteSymbol
      spriteUrl={SPRITE_URLS.controls}
      prefix="controls/"
      viewBox="0 0 20 20"
      height={sizeHeight(CONTROL_ICON_SIZES, size, undefined)}
      name={name}
      title={title}
    />
  );
}
