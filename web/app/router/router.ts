import { createBrowserRouter } from 'react-router';
import { answersAcrossRedirects } from './answersAcrossRedirects';
import { routes } from './routes';

export type AppRouter = ReturnType<typeof createBrowserRouter>;

let started: AppRouter | null = null;

// The shell opens the document as /index.html; inside the application that page is "/",
// and the file's name would otherwise read as a server's address.
function startAtRoot(): void {
  const { pathname, search, hash } = window.location;
  if (pathname === '/index.html') window.history.replaceState(window.history.state, '', `/${search}${hash}`);
}

/** Creates the page's router over the web view's history; its first navigation starts at once. */
export function startRouter(): AppRouter {
  if (started) throw new Error('the router is already running');
  startAtRoot();
  started = createBrowserRouter(routes, { dataStrategy: answersAcrossRedirects() });
  return started;
}

/** The page's router, once start-up has created it. */
export function appRouter(): AppRouter {
  if (!started) throw new Error('the router has not been started');
  return started;
}
