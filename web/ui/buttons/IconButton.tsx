import type { ButtonHTMLAttributes, Ref } from 'react';
import { joinClasses } from './Button';
import { SpriteGlyph } from './SpriteGlyph';
import './IconButton.css';

export interface IconButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  iconName: string;
  size?: string;
  isControl?: boolean;
  isImage?: boolean;
  ref?: Ref<HTMLButtonElement>;
}

/** Borderless 24 x 24 icon button in the secondary text colour. */
export function IconButton({ iconName, size = 'lg', type = 'button', isControl, isImage, className, ...rest }: IconButtonProps) {
  return (
    <button {...rest} type={type} className={joinClasses('IconButton', className)}>
      <SpriteGlyph name={iconName} size={size} isControl={isControl} isImage={isImage} />
    </button>
  );
}
