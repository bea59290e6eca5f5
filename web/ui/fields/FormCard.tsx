import type { ReactNode } from 'react';
import './FormCard.css';

/** The card that frames a sign-in form. */
export function FormCard({ children }: { children: ReactNode }) {
  return <div className="FormCard">{children}</div>;
}
