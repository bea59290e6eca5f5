import { useCallback, useEffect, useState } from 'react';
import { isServerNotFound } from '../servers/serverRecords';
import { fetchServer } from '../servers/serversApi';
import { useServer } from '../servers/useMyServers';

export type ServerPreviewStatus = 'loading' | 'ready' | 'not-found' | 'error';

/** Loads the server for its preview; the record shown is the stored one. */
export function useServerPreview(serverId: string) {
  const [status, setStatus] = useState<ServerPreviewStatus>('loading');
  const server = useServer(serverId);
  const reload = useCallback(() => {
    let current = true;
    setStatus('loading');
    fetchServer(serverId).then(
      () => current && setStatus('ready'),
      (error: unknown) => current && setStatus(isServerNotFound(error) ? 'not-found' : 'error'),
    );
    return () => {
      current = false;
    };
  }, [serverId]);
  useEffect(() => reload(), [reload]);
  return { status, server, reload: () => void reload() };
}
