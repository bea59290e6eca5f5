import { fakeBridge } from '../../platform/testing/fakeBridge';

interface Held {
  method: string;
  path: string;
  body: string | null;
  answer: (status: number, body?: unknown) => void;
}

/** Every REST call waits until the test answers it, in any order. */
export function holdApi() {
  const held: Held[] = [];
  fakeBridge.handle('api_fetch', ({ req }) => {
    const { method, path, body } = req as { method: string; path: string; body: string | null };
    return new Promise((resolve) =>
      held.push({
        method,
        path,
        body,
        answer: (status, reply) => resolve({ status, body: reply === undefined ? '' : JSON.stringify(reply), headers: [] }),
      }),
    );
  });
  /** The oldest unanswered call to the path. */
  const take = (path: string): Held => {
    const index = held.findIndex((call) => call.path === path);
    if (index < 0) throw new Error(`no call to ${path}; held: ${held.map((call) => call.path).join(', ')}`);
    return held.splice(index, 1)[0];
  };
  return { held, take };
}

/** Lets answered calls reach their callers. */
export const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
