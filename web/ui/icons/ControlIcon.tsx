import { SpriteSymbol, type SpriteIconProps } from './SpriteIcon';

export type ControlIconSize = 'sm' | 'md';

/** A glyph of the controls sprite (20 x 20): window buttons, chevrons, field adornments. Any other size leaves the height unset. */
export function ControlIcon({ size = 'md', ...props }: Omit<SpriteIconProps, 'className'> & { size?: ControlIconSize | (string & {}) }) {
  return <SpriteSymbol {...props} sprite="controls" size={size} />;
}
