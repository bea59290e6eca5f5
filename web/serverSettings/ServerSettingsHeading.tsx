import { useServer } from '../servers/useMyServers';
import './serverSettings.css';

/** The general tab's heading: the server's name and its handle. */
export function ServerSettingsHeading({ name, vornid }: { name: string; vornid?: string }) {
  return (
    <span className="ServerSettingsHeading">
      <span className="ServerSettingsHeading-name">{name}</span>
      {vornid && <span className="ServerSettingsHeading-handle">@{vornid}</span>}
    </span>
  );
}

/** The heading for the server as the store holds it now: a saved new name shows at once. */
export function LiveServerSettingsHeading({ serverId }: { serverId: string }) {
  const server = useServer(serverId);
  return <ServerSettingsHeading name={server?.name ?? ''} vornid={server?.vornid} />;
}
