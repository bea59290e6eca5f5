import { ICON_SIZES } from './Icon';
import { SPRITE_URLS } from './spriteUrls';
import { SpriteSymbol, sizeHeight, type SpriteIconProps } from './SpriteIcon';

const IMAGE_ICON_SIZES: Record<string, number> = { ...ICON_SIZES, xxl: 36 };

export type ImageIconSize = 'xs' | 'sm' | 'md' | 'lg' | 'xl' | 'xxl';

/** A picture of the images sprite (24 x 24): server and channel icons, game pictures. */
export function ImageIcon({ name, title, size }: Omit<SpriteIconProps, 'className'> & { size?: ImageIconSize | (string & {}) }) {
  return (
    <SpriteSymbol
      spriteUrl={SPRITE_URLS.images}
      prefix="images/"
      viewBox="0 0 24 24"
      height={sizeHeight(IMAGE_ICON_SIZES, size, 16)}
      name={name}
      title={title}
    />
  );
}
