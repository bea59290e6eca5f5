// Pins the centre column while the native window changes size, so that it does not
// visibly jump; released once the new size has been laid out.

function outletShell(): HTMLElement | null {
  return document.querySelector<HTMLElement>('[data-outlet-shell]');
}

export function freezeOutletShell(): void {
  const outlet = outletShell();
  if (!outlet) return;
  const width = `${outlet.getBoundingClientRect().width}px`;
  Object.assign(outlet.style, { width, minWidth: width, flexGrow: '0', flexShrink: '0' });
}

export function releaseOutletShell(): void {
  const outlet = outletShell();
  if (!outlet) return;
  Object.assign(outlet.style, { width: '', minWidth: '', flexGrow: '', flexShrink: '' });
}
