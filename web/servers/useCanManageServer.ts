import { useParams } from 'react-router';
import { hasPermission, Permission } from '../data/permissions/permission';
import { useServer } from './useMyServers';

/** Whether the user may create, change and delete the channels of the route's server; only then are those actions offered. */
export function useCanManageServer(): boolean {
  const { serverId } = useParams();
  return hasPermission(useServer(serverId)?.permissions, Permission.ManageServer);
}
