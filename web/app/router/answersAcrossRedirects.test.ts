import { createMemoryRouter, redirect, type LoaderFunctionArgs } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { answersAcrossRedirects } from './answersAcrossRedirects';

/** A tree whose "/go/:to" leads on to the place it names, below a counted root and a counted place. */
function startAt(path: string) {
  const root = vi.fn(() => 'root');
  const place = vi.fn(({ params }: LoaderFunctionArgs) => `place ${params.id}`);
  const routes = [
    {
      id: 'root',
      loader: root,
      children: [
        { path: 'go/*', loader: ({ params }: LoaderFunctionArgs) => redirect(`/${params['*']}`) },
        {
          id: 'place',
          path: 'place/:id',
          loader: place,
          children: [
            { index: true, loader: ({ params }: LoaderFunctionArgs) => (params.id === 'a' ? redirect('/place/a/inside') : null) },
            { path: 'inside', loader: () => null },
          ],
        },
      ],
    },
  ];
  const router = createMemoryRouter(routes, { initialEntries: [path], dataStrategy: answersAcrossRedirects() });
  const settled = () =>
    vi.waitFor(() => {
      if (!router.state.initialized || router.state.navigation.state !== 'idle') throw new Error('still loading');
    });
  return { router, root, place, settled };
}

describe('answers across redirects', () => {
  it.each([
    ['a redirect to another route keeps the parent that answered', '/go/place/b', '/place/b', { root: 1, place: 1 }],
    ['a redirect below the same place keeps the place too', '/place/a', '/place/a/inside', { root: 1, place: 1 }],
    ['a redirect to another place asks that place', '/go/place/a', '/place/a/inside', { root: 1, place: 1 }],
  ])('%s', async (_case, start, landing, asked) => {
    const { router, root, place, settled } = startAt(start);
    await settled();
    expect(router.state.location.pathname).toBe(landing);
    expect({ root: root.mock.calls.length, place: place.mock.calls.length }).toEqual(asked);
    expect(router.state.loaderData).toMatchObject({ root: 'root', place: `place ${landing.split('/')[2]}` });
  });

  it('a place whose parameters change on the way is asked again, and nothing carries into a later navigation', async () => {
    const { router, root, place, settled } = startAt('/place/b');
    await settled();
    await router.navigate('/go/place/a');
    expect(router.state.location.pathname).toBe('/place/a/inside');
    expect(place.mock.calls.map(([{ params }]) => params.id)).toEqual(['b', 'a']);

    // The same address again: the router asks every loader anew.
    await router.navigate('/place/a/inside');
    expect([root.mock.calls.length, place.mock.calls.length]).toEqual([2, 3]);
  });
});
