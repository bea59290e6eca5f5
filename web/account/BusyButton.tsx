import type { ReactNode } from 'react';
import { Button } from '../ui/buttons/Button';
import { Spinner } from '../ui/loaders/Spinner';

interface BusyButtonProps {
  busy: boolean;
  children: ReactNode;
  onClick?: () => void;
  type?: 'submit' | 'button';
}

/** A form's full-width main button: disabled with a spinner instead of its label while busy. */
export function BusyButton({ busy, children, onClick, type = 'submit' }: BusyButtonProps) {
  return (
    <Button type={type} fullWidth disabled={busy} aria-busy={busy || undefined} onClick={onClick}>
      {busy ? <Spinner size={20} variant="text" /> : children}
    </Button>
  );
}
