// The static overlay of index.html that covers the page until the first navigation has
// loaded: its opacity transition (0.35 s) fades it out, and it leaves the document a
// little after the fade has finished.
export const BOOT_OVERLAY_REMOVE_DELAY_MS = 400;

let firstPageDrawn: () => void = () => undefined;
const firstPage = new Promise<void>((done) => (firstPageDrawn = done));

/** Resolves once the first page is drawn and the overlay begins to leave. */
export function whenFirstPageDrawn(): Promise<void> {
  return firstPage;
}

function bootOverlay(): HTMLElement | null {
  return document.getElementById('boot-overlay');
}

/** Hides the overlay's static title bar so that clicks and drags reach the live one under it. */
export function hideBootTitleBar(): void {
  const titleBar = bootOverlay()?.querySelector<HTMLElement>('.boot-titlebar');
  if (titleBar) titleBar.style.visibility = 'hidden';
}

/** Fades the overlay out and removes it; does nothing once it is leaving or gone. */
export function removeBootOverlay(): void {
  firstPageDrawn();
  const overlay = bootOverlay();
  if (!overlay || overlay.style.opacity === '0') return;
  overlay.style.opacity = '0';
  setTimeout(() => overlay.remove(), BOOT_OVERLAY_REMOVE_DELAY_MS);
}
