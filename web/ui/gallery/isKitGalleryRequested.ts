/** The kit gallery exists only in development builds, opened with "?kit-gallery" in the address. */
export function isKitGalleryRequested(search: string = window.location.search): boolean {
  return import.meta.env.DEV && new URLSearchParams(search).has('kit-gallery');
}
