import { UnreadDot } from '../../ui/rows/UnreadDot';
import { useHasJoinRequests } from './joinRequestCounts';

export function JoinRequestsTabIndicator({ serverId }: { serverId: string }) {
  return useHasJoinRequests(serverId) ? <UnreadDot /> : null;
}
