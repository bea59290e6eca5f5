import { useCallback, useEffect, useState } from 'react';
import { listBans, type ServerBan } from '../../users/bansApi';

const LOAD_ERROR = 'Не удалось загрузить бан-лист. Попробуйте ещё раз';

/** The server's bans; nothing is asked for without the right to see them. */
export function useBans(serverId: string | undefined, enabled: boolean) {
  const [bans, setBans] = useState<ServerBan[]>([]);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const reload = useCallback(() => {
    if (!serverId || !enabled) {
      setBans([]);
      return;
    }
    setLoading(true);
    setError(null);
    listBans(serverId).then(
      (list) => {
        setBans(list);
        setLoading(false);
      },
      () => {
        setError(LOAD_ERROR);
        setLoading(false);
      },
    );
  }, [serverId, enabled]);

  useEffect(reload, [reload]);
  return { bans, loading, error, reload };
}
