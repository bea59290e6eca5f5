import { useServersStore, type Server } from '../data/stores/useServersStore';

/** Merges the fields into the stored record's `viewer`; nothing when the server is not stored. */
export function updateServerViewer(serverId: string, fields: NonNullable<Server['viewer']>): void {
  const server = useServersStore.getState().getById(serverId);
  if (server) useServersStore.getState().addOrUpdate({ ...server, viewer: { ...server.viewer, ...fields } });
}
