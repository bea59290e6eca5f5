/** The media room of a server's channel or room: "<server id>:<channel id>". */
export const voiceRoomName = (serverId: string, channelId: string): string => `${serverId}:${channelId}`;

/** The server and channel of a media room's name; undefined for a name that is not one. */
export function parseVoiceRoomName(name: string): { serverId: string; channelId: string } | undefined {
  const at = name.indexOf(':');
  if (at <= 0 || at === name.length - 1) return undefined;
  return { serverId: name.slice(0, at), channelId: name.slice(at + 1) };
}
