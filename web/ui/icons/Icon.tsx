import { SPRITE_URLS } from './spriteUrls';
import { SpriteSymbol, sizeHeight, type SpriteIconProps } from './SpriteIcon';

export const ICON_SIZES: Record<string, number> = { xs: 12, sm: 14, md: 16, lg: 20, xl: 24 };

export type IconSize = 'xs' | 'sm' | 'md' | 'lg' | 'xl';

/** A glyph of the UI icon sprite (24 x 24). */
export function Icon({ name, title, size, className }: SpriteIconProps & { size?: IconSize | (string & {}) }) {
  return (
    <SpriteSymbol
      spriteUrl={SPRITE_URLS.icons}
      prefix="icons/"
      viewBox="0 0 24 24"
      height={sizeHeight(ICON_SIZES, size, 16)}
      name={name}
      title={title}
      className={className}
    />
  );
}
