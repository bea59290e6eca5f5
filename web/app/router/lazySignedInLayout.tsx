import { lazy, Suspense, type ComponentType } from 'react';

// The signed-in area's frame and everything it opens (settings, profile, image tools) is a
// chunk of its own: a signed-out start never loads it. The application loader loads it beside
// the server list, so the first signed-in page renders it at once, without a blank frame.
// The frame does not wait for the voice code: the root loads that once the first page is drawn,
// and the call buttons and voice controls show when it is in (see boot/voiceChunk).
let loadedLayout: ComponentType | null = null;

const loadSignedInLayout = () =>
  import('./SignedInLayout').then((module) => {
    loadedLayout = module.AppLayout;
    return module;
  });

const Layout = lazy(() => loadSignedInLayout().then(({ AppLayout }) => ({ default: AppLayout })));

/**
 * Loads the frame's module: it brings the features the signed-in loaders ask through (the
 * servers'). A failure is left for the layout to show.
 */
export function preloadSignedInLayout(): Promise<void> {
  return loadSignedInLayout().then(
    () => undefined,
    () => undefined,
  );
}

export function LazySignedInLayout() {
  const Loaded = loadedLayout;
  if (Loaded) return <Loaded />;
  return (
    <Suspense>
      <Layout />
    </Suspense>
  );
}
