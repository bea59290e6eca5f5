import { useCallback, useEffect, useRef, useState } from 'react';
import { searchServers } from '../servers/serversApi';

export const CATALOG_PAGE_SIZE = 12;

/** The catalogue's pages of servers for a query and tag; only the newest request may change the list. */
export function useServerCatalog(query: string, tag: string | undefined) {
  const [ids, setIds] = useState<string[]>([]);
  const [total, setTotal] = useState(0);
  const [loading, setLoading] = useState(true);
  const [loadingMore, setLoadingMore] = useState(false);
  const [error, setError] = useState(false);
  const requestNumber = useRef(0);
  const running = useRef(false);
  const shown = useRef<string[]>([]);

  const load = useCallback(
    (offset: number) => {
      const number = ++requestNumber.current;
      running.current = true;
      if (offset === 0) setLoading(true);
      else setLoadingMore(true);
      setError(false);
      searchServers({ query, tags: tag ? [tag] : [], pageSize: CATALOG_PAGE_SIZE, offset }).then(
        ({ servers, totalCount }) => {
          if (number !== requestNumber.current) return;
          const found = servers.map((server) => server.id);
          shown.current = offset === 0 ? found : [...shown.current, ...found];
          setIds(shown.current);
          setTotal(totalCount);
          finish();
        },
        () => {
          if (number !== requestNumber.current) return;
          setError(true);
          finish();
        },
      );
      function finish() {
        running.current = false;
        setLoading(false);
        setLoadingMore(false);
      }
    },
    [query, tag],
  );

  useEffect(() => load(0), [load]);

  return {
    ids,
    total,
    loading,
    loadingMore,
    error,
    hasMore: ids.length < total,
    loadMore: () => {
      if (!running.current) load(shown.current.length);
    },
    reload: () => load(0),
  };
}
