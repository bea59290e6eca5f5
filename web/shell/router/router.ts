import { createBrowserRouter } from 'react-router';
import { routes } from './routes';

export type AppRouter = ReturnType<typeof createBrowserRouter>;

let started: AppRouter | null = null;

/** Creates the page's router over the web view's history; its first navigation starts at once. */
export function startRouter(): AppRouter {
  if (started) throw new Error('the router is already running');
  started = createBrowserRouter(routes);
  return started;
}

/** The page's router, once start-up has created it. */
export function appRouter(): AppRouter {
  if (!started) throw new Error('the router has not been started');
  return started;
}
