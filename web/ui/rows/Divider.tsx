import './Divider.css';

export interface DividerProps {
  variant?: 'primary' | 'secondary';
}

export function Divider({ variant = 'primary' }: DividerProps) {
  return <hr className="Divider" data-variant={variant} />;
}
