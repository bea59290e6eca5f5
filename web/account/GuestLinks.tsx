import type { ReactNode } from 'react';
import { Link } from 'react-router';
import { ControlIcon } from '../ui/icons/ControlIcon';
import './GuestLinks.css';

function ArrowLink({ to, children }: { to: string; children?: ReactNode }) {
  return (
    <Link to={to} className="GuestLink">
      {children}
      <ControlIcon name="right" size="sm" />
    </Link>
  );
}

/** From the sign-in page to registration. */
export function RegisterLink({ children }: { children?: ReactNode }) {
  return <ArrowLink to="/register">{children}</ArrowLink>;
}

/** From registration to the sign-in page. */
export function LoginLink({ children }: { children?: ReactNode }) {
  return <ArrowLink to="/login">{children}</ArrowLink>;
}
