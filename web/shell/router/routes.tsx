import type { RouteObject } from 'react-router';
import { LoginPage } from '../../account/LoginPage';
import { authGuardLoader } from '../../data/session/authGuardLoader';
import { AppBootFallback } from '../boot/AppBootFallback';
import { appLoader } from './appLoader';
import { guestLoader } from './guestLoader';
import { appShouldRevalidate, rootShouldRevalidate } from './revalidation';
import { rootLoader } from './rootLoader';
import { LazySignedInLayout } from './lazySignedInLayout';

// The signed-in area keeps its route ids and paths; the pages of servers, channels, the
// catalogue and direct messages take their places under "app" as they are built. Until then
// each shows nothing inside the signed-in layout.
function pageToCome(id: string, path: string, children?: RouteObject[]): RouteObject {
  return { id, path, element: null, children };
}

export const routes: RouteObject[] = [
  {
    loader: rootLoader,
    shouldRevalidate: rootShouldRevalidate,
    HydrateFallback: AppBootFallback,
    children: [
      {
        loader: authGuardLoader,
        children: [
          {
            id: 'app',
            path: '/',
            element: <LazySignedInLayout />,
            loader: appLoader,
            shouldRevalidate: appShouldRevalidate,
            children: [
              pageToCome('server', ':serverId', [pageToCome('channel', ':channelId', [pageToCome('room', ':roomId')])]),
              pageToCome('home', 'home'),
              pageToCome('server-preview', 'servers/:serverId'),
              pageToCome('direct', 'direct', [pageToCome('dm-channel', ':channelId')]),
              pageToCome('create-server', 'create-server'),
            ],
          },
        ],
      },
      {
        loader: guestLoader,
        children: [
          { path: '/login', element: <LoginPage /> },
          { path: '/reset', element: <LoginPage /> },
          { path: '/register', lazy: async () => ({ Component: (await import('../../account/RegisterPage')).RegisterPage }) },
          {
            path: '/password-reset',
            lazy: async () => ({ Component: (await import('../../account/PasswordResetPage')).PasswordResetPage }),
          },
        ],
      },
    ],
  },
];
