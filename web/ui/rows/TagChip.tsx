import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './TagChip.css';

export interface TagChipProps {
  label: ReactNode;
  /** Tints the chip: its text in this colour on a faint fill of it. */
  color?: string;
  onClick?: () => void;
  title?: string;
  className?: string;
}

/** A small label pill, neutral or tinted, clickable when given `onClick`. */
export function TagChip({ label, color, onClick, title, className }: TagChipProps) {
  const props = {
    className: joinClasses('TagChip', className),
    title,
    'data-tinted': color ? true : undefined,
    style: color ? ({ '--tag-color': color } as React.CSSProperties) : undefined,
  };
  const text = <span className="TagChip-label">{label}</span>;
  return onClick ? (
    <button type="button" {...props} onClick={onClick}>
      {text}
    </button>
  ) : (
    <span {...props}>{text}</span>
  );
}
