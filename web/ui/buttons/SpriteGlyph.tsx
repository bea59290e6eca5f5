import { ControlIcon } from '../icons/ControlIcon';
import { Icon } from '../icons/Icon';
import { ImageIcon } from '../icons/ImageIcon';

export interface SpriteGlyphProps {
  name: string;
  size: string;
  /** Controls sprite at 20 px, whatever the size. */
  isControl?: boolean;
  /** Images sprite at the given size. */
  isImage?: boolean;
}

/** The icon of an icon button: which sprite draws it follows the button's flags. */
export function SpriteGlyph({ name, size, isControl, isImage }: SpriteGlyphProps) {
  if (isControl) return <ControlIcon name={name} />;
  if (isImage) return <ImageIcon name={name} size={size} />;
  return <Icon name={name} size={size} />;
}
