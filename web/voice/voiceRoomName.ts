// A voice room is named after the place it belongs to: "<server id>:<channel or room id>".
// Every reader of a room's name goes through `parseVoiceRoomName`.

const SEPARATOR = ':';

export interface VoiceRoomPlace {
  serverId: string;
  channelId: string;
}

export const voiceRoomName = (serverId: string, channelId: string): string => `${serverId}${SEPARATOR}${channelId}`;

/** The server and channel of a room's name; the channel part is everything after the first ":". */
export function parseVoiceRoomName(name: string | null | undefined): VoiceRoomPlace | undefined {
  if (!name) return undefined;
  const at = name.indexOf(SEPARATOR);
  if (at <= 0 || at === name.length - 1) return undefined;
  return { serverId: name.slice(0, at), channelId: name.slice(at + 1) };
}
