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
