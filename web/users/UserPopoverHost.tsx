import { useEffect } from 'react';
import { useLocation, useMatches } from 'react-router';
import { useUserPopoverStore } from '../data/stores/useUserPopoverStore';
import { Popover } from '../ui/popover';
import { UserPopoverCard } from './UserPopoverCard';

/** The server open in the current route, if any. */
function useRouteServerId(): string | undefined {
  const matches = useMatches();
  return matches.find((match) => match.id === 'server')?.params.serverId;
}

/** The one user popover of the signed-in area; it closes whenever the path changes. */
export function UserPopoverHost() {
  const serverId = useRouteServerId();
  const { pathname } = useLocation();
  const target = useUserPopoverStore((state) => state.target);
  const close = useUserPopoverStore((state) => state.close);

  useEffect(() => {
    close();
  }, [pathname, close]);

  if (!target) return null;
  return (
    <Popover
      // A new target is a new popover, placed afresh at its own anchor.
      key={`${target.userId}:${target.anchorRect.left}:${target.anchorRect.top}`}
      open
      onOpenChange={(open) => !open && close()}
      anchorRect={target.anchorRect}
      placement="bottom-start"
      className="UserPopover"
    >
      <UserPopoverCard serverId={serverId} userId={target.userId} fallbackUser={target.fallbackUser} onClose={close} />
    </Popover>
  );
}
