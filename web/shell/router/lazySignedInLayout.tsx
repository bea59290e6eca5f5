import { lazy, Suspense } from 'react';

// The signed-in area's frame and everything it opens (settings, profile, image tools) is a
// chunk of its own: a signed-out start never loads it. The application loader preloads it
// for a signed-in user, so it is in place when the first page renders.
const loadSignedInLayout = () => import('./SignedInLayout');

const Layout = lazy(() => loadSignedInLayout().then(({ AppLayout }) => ({ default: AppLayout })));

/** Starts loading the chunk; a failure shows where the layout renders. */
export function preloadSignedInLayout(): void {
  loadSignedInLayout().catch(() => undefined);
}

export function LazySignedInLayout() {
  return (
    <Suspense>
      <Layout />
    </Suspense>
  );
}
