import type { KeyboardEvent, MouseEvent, ReactNode } from 'react';
import { openUrl } from './openUrl';
import { PRODUCT_SITE_URL } from './productLinks';
import './ConsentLink.css';

function openSite(event: MouseEvent | KeyboardEvent) {
  // The link sits inside the check box's label: the click must not tick the box too.
  event.preventDefault();
  event.stopPropagation();
  openUrl(PRODUCT_SITE_URL).catch((error: unknown) => console.error('opening the product site failed', error));
}

/** A consent's document, opened on the product's web site in the system browser. */
export function ConsentLink({ children }: { children?: ReactNode }) {
  return (
    <span
      role="link"
      tabIndex={0}
      className="ConsentLink"
      onClick={openSite}
      onKeyDown={(event) => {
        if (event.key === 'Enter' || event.key === ' ') openSite(event);
      }}
    >
      {children}
    </span>
  );
}
