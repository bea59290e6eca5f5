import type { RouteObject } from 'react-router';
import { LoginPage } from '../../account/LoginPage';
import { authGuardLoader } from './authGuardLoader';
import { AppBootFallback } from '../boot/AppBootFallback';
import { appLoader, startPageLoader } from './appLoader';
import { guestLoader } from './guestLoader';
import { appShouldRevalidate, rootShouldRevalidate } from './revalidation';
import { rootLoader } from './rootLoader';
import { LazySignedInLayout } from './lazySignedInLayout';

// The server and direct pages are signed-in code: a signed-out start never loads them.
const loadServers = () => import('../serverPage');
const loadDirect = () => import('../directPage');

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
              // "/" only leads on to the start page; the app's answer above carries over to it.
              { id: 'start', index: true, loader: startPageLoader, element: null },
              {
                id: 'server',
                path: ':serverId',
                lazy: async () => {
                  const { ServerPage, serverLoader, serverShouldRevalidate } = await loadServers();
                  return { Component: ServerPage, loader: serverLoader, shouldRevalidate: serverShouldRevalidate };
                },
                children: [
                  // The bare server address leads on to a channel when the server has one.
                  { id: 'server-start', index: true, lazy: async () => ({ loader: (await loadServers()).serverStartLoader }), element: null },
                  {
                    id: 'channel',
                    path: ':channelId',
                    // The channel page of the messages feature takes this place.
                    lazy: async () => {
                      const { ChannelOutlet, channelLoader } = await loadServers();
                      return { Component: ChannelOutlet, loader: channelLoader };
                    },
                    children: [{ id: 'room', path: ':roomId', lazy: async () => ({ loader: (await loadServers()).channelLoader }) }],
                  },
                ],
              },
              { id: 'home', path: 'home', lazy: async () => ({ Component: (await import('../../catalogue/HomePage')).HomePage }) },
              {
                id: 'server-preview',
                path: 'servers/:serverId',
                lazy: async () => ({ Component: (await import('../../catalogue/ServerPreviewPage')).ServerPreviewPage }),
              },
              {
                id: 'direct',
                path: 'direct',
                lazy: async () => {
                  const { DirectPage, directLoader, directShouldRevalidate } = await loadDirect();
                  return { Component: DirectPage, loader: directLoader, shouldRevalidate: directShouldRevalidate };
                },
                children: [{ id: 'dm-channel', path: ':channelId', lazy: async () => ({ Component: (await loadDirect()).DmChannelOutlet }) }],
              },
              {
                id: 'create-server',
                path: 'create-server',
                lazy: async () => ({ Component: (await import('../../servers/creation/CreateServerPage')).CreateServerPage }),
              },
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
