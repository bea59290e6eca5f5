import type { ReactNode } from 'react';
import { TitleBar } from '../shell/titlebar/TitleBar';
import './GuestPage.css';

/**
 * The frame of the sign-in, registration and recovery pages: the page picture, a header fixed to
 * the top edge (the title bar, so the frameless window can be moved and closed; the server rails
 * join it once they exist) and a centred column.
 */
export function GuestPage({ children }: { children: ReactNode }) {
  return (
    <div className="GuestPage">
      <div className="GuestPage-header">
        <TitleBar />
      </div>
      <main className="GuestPage-column">{children}</main>
    </div>
  );
}
