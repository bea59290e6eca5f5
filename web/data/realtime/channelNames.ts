// Names of the realtime channels; ids are the REST API's decimal texts.

/** The signed-in user's own stream (a server-side subscription). */
export const personalChannel = (userId: string): string => `personal:${userId}`;

/** The open channel's stream. */
export const channelStream = (channelId: string): string => `channel:${channelId}`;

/** Hints about one server as a whole. */
export const serverHintChannel = (serverId: string): string => `server_hint:${serverId}`;

/** Voice presence and global voice of one server. */
export const voicePresenceChannel = (serverId: string): string => `voice_presence:server:${serverId}`;
