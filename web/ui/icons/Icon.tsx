import { SpriteSymbol, type SpriteIconProps } from './SpriteIcon';

export type IconSize = 'xs' | 'sm' | 'md' | 'lg' | 'xl';

/** A glyph of the UI icon sprite (24 x 24); 16 px for an absent or unknown size. */
export function Icon({ size, ...props }: SpriteIconProps & { size?: IconSize | (string & {}) }) {
  return <SpriteSymbol {...props} sprite="icons" size={size} />;
}
