import { lazy, Suspense } from 'react';

// The composer with its editor and emoji loads when a page first shows it, not with the page.
const MessageComposer = lazy(async () => ({ default: (await import('./MessageComposer')).MessageComposer }));

/** `MessageComposer`, loaded on first use. */
export function LazyMessageComposer() {
  return (
    <Suspense fallback={null}>
      <MessageComposer />
    </Suspense>
  );
}
