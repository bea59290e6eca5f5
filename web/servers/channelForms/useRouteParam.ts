import { useMatches } from 'react-router';

/**
 * A parameter of the deepest matched route. The forms render in the layer host, above the
 * server route, where `useParams` does not see the server's parameters.
 */
export function useRouteParam(name: string): string | undefined {
  const matches = useMatches();
  for (let i = matches.length - 1; i >= 0; i -= 1) {
    const value = matches[i]!.params[name];
    if (value !== undefined) return value;
  }
  return undefined;
}
