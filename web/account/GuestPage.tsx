import type { ReactNode } from 'react';
import { ServerRails } from '../servers/rail/ServerRails';
import './GuestPage.css';

/**
 * The frame of the sign-in, registration and recovery pages: the page picture, a header fixed to
 * the top edge (the server rails in their signed-out form: the title bar, so the frameless window
 * can be moved and closed) and a centred column.
 */
export function GuestPage({ children }: { children: ReactNode }) {
  return (
    <div className="GuestPage">
      <div className="GuestPage-header">
        <ServerRails isAuth={false} />
      </div>
      <main className="GuestPage-column">{children}</main>
    </div>
  );
}
