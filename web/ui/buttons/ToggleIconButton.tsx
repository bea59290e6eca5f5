import type { ButtonHTMLAttributes } from 'react';
import { SpriteGlyph } from './SpriteGlyph';
import './ToggleIconButton.css';

export interface ToggleIconButtonProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'className'> {
  iconName: string;
  size?: 'sm' | 'md' | 'lg' | 'xl';
  isControl?: boolean;
  /** The name of a state, not a style class: "active" draws the icon in the error colour. */
  className?: string;
}

/** Round bordered icon button of the call controls. */
export function ToggleIconButton({ iconName, size = 'lg', type = 'button', isControl, className, ...rest }: ToggleIconButtonProps) {
  return (
    <button {...rest} type={type} className="ToggleIconButton" data-size={size} data-state={className || undefined}>
      <SpriteGlyph name={iconName} size={size} isControl={isControl} />
    </button>
  );
}
