import './UnreadDot.css';

export interface UnreadDotProps {
  /** "row": a small dot at the right of a list row; "icon": a ringed dot on an icon's top-right corner. */
  variant?: 'row' | 'icon';
}

/** Placed absolutely within its positioned parent. */
export function UnreadDot({ variant = 'row' }: UnreadDotProps) {
  return <span className="UnreadDot" data-variant={variant} aria-hidden="true" />;
}
