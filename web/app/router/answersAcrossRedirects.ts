import type { DataStrategyFunction, DataStrategyResult } from 'react-router';

interface KeptAnswer {
  /** The part of the address the route matched: the same part means the same parameters. */
  pathname: string;
  result: DataStrategyResult;
}

/** Where a loader's thrown redirect leads, as a path with its query; null for any other answer. */
function redirectTarget(result: DataStrategyResult, requestUrl: string): string | null {
  const answer = result.result;
  if (!(answer instanceof Response) || answer.status < 300 || answer.status > 399) return null;
  const location = answer.headers.get('Location');
  if (!location) return null;
  const target = new URL(location, requestUrl);
  return target.pathname + target.search;
}

const pathWithQuery = (url: string) => {
  const { pathname, search } = new URL(url);
  return pathname + search;
};

/**
 * The router's data strategy: a redirect continues its navigation, so the loaders that had
 * already answered in it are not asked again for the same route and the same matched address.
 * The start "/" leads to a server and on to its channel; without this every step would load
 * the user, the servers and the live state once more.
 */
export function answersAcrossRedirects(): DataStrategyFunction {
  let kept: { target: string; answers: Map<string, KeptAnswer> } | null = null;

  return async ({ request, matches, fetcherKey }) => {
    const loading = matches.filter((match) => match.shouldLoad);
    const navigation = fetcherKey === null && request.method === 'GET';
    const carried = navigation && kept?.target === pathWithQuery(request.url) ? kept.answers : null;
    if (navigation) kept = null;
    const results = await Promise.all(
      loading.map((match) => {
        const answer = carried?.get(match.route.id);
        return answer?.pathname === match.pathname ? match.resolve(async () => answer.result.result) : match.resolve();
      }),
    );

    const keyed: Record<string, DataStrategyResult> = {};
    const answers = new Map<string, KeptAnswer>();
    let target: string | null = null;
    results.forEach((result, index) => {
      const match = loading[index];
      keyed[match.route.id] = result;
      const leadsOn = redirectTarget(result, request.url);
      if (leadsOn === null && result.type === 'data') answers.set(match.route.id, { pathname: match.pathname, result });
      target ??= leadsOn;
    });
    if (navigation && target !== null) kept = { target, answers };
    return keyed;
  };
}
