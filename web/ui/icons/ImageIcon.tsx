import { SpriteSymbol, type SpriteIconProps } from './SpriteIcon';

export type ImageIconSize = 'xs' | 'sm' | 'md' | 'lg' | 'xl' | 'xxl';

/** A picture of the images sprite (24 x 24): server and channel icons, game pictures. */
export function ImageIcon({ size, ...props }: Omit<SpriteIconProps, 'className'> & { size?: ImageIconSize | (string & {}) }) {
  return <SpriteSymbol {...props} sprite="images" size={size} />;
}
