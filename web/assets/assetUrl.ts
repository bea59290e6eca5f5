// Inside the desktop shell the page lives on app://localhost, and the web view's fetch()
// refuses that scheme. The shell redirects this reserved https base to app://localhost,
// so every fetch of an embedded file goes through it; elements (img, audio, <use>, fonts)
// and module imports load app:// URLs directly and need no rewriting.
export const EMBEDDED_FETCH_BASE = 'https://app-assets.invalid';

const PAGE_ORIGIN = 'app://localhost';

interface PageLocation {
  protocol: string;
}

function currentLocation(): PageLocation | undefined {
  return typeof location === 'undefined' ? undefined : location;
}

/**
 * A URL that fetch() can load for an embedded file addressed by its root path ("/vad/…",
 * "/assets/…") or by its app:// address. Outside the shell, and for any other URL (blob:,
 * data:, http:), the argument comes back unchanged.
 */
export function assetUrl(pathOrUrl: string, page: PageLocation | undefined = currentLocation()): string {
  if (page?.protocol !== 'app:') return pathOrUrl;
  if (pathOrUrl.startsWith('/') && !pathOrUrl.startsWith('//')) return EMBEDDED_FETCH_BASE + pathOrUrl;
  if (pathOrUrl.startsWith(PAGE_ORIGIN + '/')) return EMBEDDED_FETCH_BASE + pathOrUrl.slice(PAGE_ORIGIN.length);
  return pathOrUrl;
}
