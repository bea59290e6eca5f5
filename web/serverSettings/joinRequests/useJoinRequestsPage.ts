import { useCallback, useEffect, useRef, useState } from 'react';
import { onJoinRequestsChanged, setJoinRequestCount } from './joinRequestCounts';
import { listJoinRequests, type JoinRequest, type JoinRequestSortOrder } from './joinRequestsApi';
import { t } from '../../platform/i18n/i18n';

export const JOIN_REQUESTS_PAGE_SIZE = 100;

/** The server's pending requests in the given order, reloaded on every change notification; only the newest load applies. */
export function useJoinRequestsPage(serverId: string, sort: JoinRequestSortOrder) {
  const [requests, setRequests] = useState<JoinRequest[]>([]);
  const [total, setTotal] = useState(0);
  const [token, setToken] = useState('');
  const [loading, setLoading] = useState(true);
  const [loadingMore, setLoadingMore] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const loadNumber = useRef(0);
  const loadingMoreRef = useRef(false);

  const reload = useCallback(() => {
    const number = ++loadNumber.current;
    setLoading(true);
    setError(null);
    listJoinRequests(serverId, { sort, pageSize: JOIN_REQUESTS_PAGE_SIZE }).then(
      (page) => {
        setJoinRequestCount(serverId, page.totalCount);
        if (number !== loadNumber.current) return;
        setRequests(page.requests);
        setTotal(page.totalCount);
        setToken(page.nextPageToken);
        setLoading(false);
      },
      () => {
        if (number !== loadNumber.current) return;
        setError(t('serverSettings.joinRequests.loadFailed'));
        setLoading(false);
      },
    );
  }, [serverId, sort]);

  const loadMore = useCallback(() => {
    if (!serverId || !token || loadingMoreRef.current) return;
    const number = loadNumber.current;
    loadingMoreRef.current = true;
    setLoadingMore(true);
    listJoinRequests(serverId, { sort, pageSize: JOIN_REQUESTS_PAGE_SIZE, pageToken: token })
      .then((page) => {
        setJoinRequestCount(serverId, page.totalCount);
        if (number !== loadNumber.current) return;
        setRequests((shown) => [...shown, ...page.requests]);
        setTotal(page.totalCount);
        setToken(page.nextPageToken);
      })
      .catch(() => undefined)
      .finally(() => {
        loadingMoreRef.current = false;
        setLoadingMore(false);
      });
  }, [serverId, sort, token]);

  useEffect(() => {
    reload();
    return onJoinRequestsChanged((changed) => {
      if (changed === serverId) reload();
    });
  }, [serverId, reload]);

  return { requests, total, hasMore: token !== '', loading, loadingMore, error, reload, loadMore };
}
