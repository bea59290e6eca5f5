import type { ReactNode } from 'react';
import './GuestPage.css';

/** The frame of the sign-in, registration and recovery pages: the page picture and a centred column. */
export function GuestPage({ children }: { children: ReactNode }) {
  return (
    <div className="GuestPage">
      <main className="GuestPage-column">{children}</main>
    </div>
  );
}
