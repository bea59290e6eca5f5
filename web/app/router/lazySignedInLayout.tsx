import { lazy, Suspense, type ComponentType } from 'react';
import { loadVoiceChunk } from '../boot/voiceChunk';

// The signed-in area's frame and everything it opens (settings, profile, image tools) is a
// chunk of its own: a signed-out start never loads it. The application loader loads it beside
// the server list, so the first signed-in page renders it at once, without a blank frame.
// The frame is where calls start: it waits for the voice chunk, so the root holds the voice
// room before any call button shows; a voice chunk that fails to load leaves text chat working.
let loadedLayout: ComponentType | null = null;

const loadFrameModule = () => import('./SignedInLayout');

const loadSignedInLayout = () =>
  Promise.all([
    loadFrameModule(),
    loadVoiceChunk().catch((error: unknown) => console.error('voice chunk failed to load', error)),
  ]).then(([module]) => {
    loadedLayout = module.AppLayout;
    return module;
  });

const Layout = lazy(() => loadSignedInLayout().then(({ AppLayout }) => ({ default: AppLayout })));

/** Loads the chunk; a failure shows where the layout renders. */
export function preloadSignedInLayout(): Promise<void> {
  return loadSignedInLayout().then(
    () => undefined,
    () => undefined,
  );
}

/**
 * Loads the frame's own module, without waiting for the voice code: it brings the features the
 * signed-in loaders ask through (the servers'). A failure is left for the layout to show.
 */
export function preloadSignedInFrameModule(): Promise<void> {
  return loadFrameModule().then(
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
