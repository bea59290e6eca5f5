import type { RouteObject } from 'react-router';
import { LoginPage } from '../../account/LoginPage';
import { PasswordResetPage } from '../../account/PasswordResetPage';
import { RegisterPage } from '../../account/RegisterPage';
import { authGuardLoader } from '../../data/session/authGuardLoader';
import { AppBootFallback } from '../boot/AppBootFallback';
import { appLoader } from './appLoader';
import { guestLoader } from './guestLoader';
import { appShouldRevalidate, rootShouldRevalidate } from './revalidation';
import { rootLoader } from './rootLoader';
import { ChannelOutlet, channelLoader, ServerPage, serverLoader, serverShouldRevalidate } from '../../servers';
import { AppLayout, PageToCome } from './SignedInLayout';

// The signed-in area keeps its route ids and paths; the catalogue, the direct messages and
// server creation take their places under "app" as they are built. Until then each shows an
// empty page inside the signed-in layout.
function pageToCome(id: string, path: string, children?: RouteObject[]): RouteObject {
  return { id, path, element: <PageToCome />, children };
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
            element: <AppLayout />,
            loader: appLoader,
            shouldRevalidate: appShouldRevalidate,
            children: [
              {
                id: 'server',
                path: ':serverId',
                element: <ServerPage />,
                loader: serverLoader,
                shouldRevalidate: serverShouldRevalidate,
                children: [
                  {
                    id: 'channel',
                    path: ':channelId',
                    // The channel page of the messages feature takes this place.
                    element: <ChannelOutlet />,
                    loader: channelLoader,
                    children: [{ id: 'room', path: ':roomId', loader: channelLoader }],
                  },
                ],
              },
              pageToCome('home', 'home'),
              pageToCome('server-preview', 'servers/:serverId'),
              pageToCome('direct', 'direct', [{ id: 'dm-channel', path: ':channelId' }]),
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
          { path: '/register', element: <RegisterPage /> },
          { path: '/password-reset', element: <PasswordResetPage /> },
        ],
      },
    ],
  },
];
