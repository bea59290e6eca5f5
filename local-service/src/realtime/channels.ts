/** The channel families of the gateway, by name prefix. Ids are the REST API's decimal ids. */
const FAMILY_PREFIXES = {
  personal: 'personal:',
  channel: 'channel:',
  server_hint: 'server_hint:',
  voice_presence: 'voice_presence:server:',
} as const;

export type ChannelFamily = keyof typeof FAMILY_PREFIXES;

export interface RealtimeChannel {
  family: ChannelFamily;
  /** The owner's id: the user, the channel or the server. */
  id: string;
}

const DECIMAL_ID = /^[1-9]\d{0,19}$/;

/** The family and owner of a channel name, or undefined for a name the gateway does not serve. */
export function parseChannel(name: string): RealtimeChannel | undefined {
  for (const [family, prefix] of Object.entries(FAMILY_PREFIXES) as Array<[ChannelFamily, string]>) {
    if (name.startsWith(prefix) && DECIMAL_ID.test(name.slice(prefix.length))) return { family, id: name.slice(prefix.length) };
  }
  return undefined;
}

export const personalChannel = (userId: string): string => `${FAMILY_PREFIXES.personal}${userId}`;

export const channelStream = (channelId: string): string => `${FAMILY_PREFIXES.channel}${channelId}`;
