import { ConnectionState, type Room } from 'livekit-client';
import { createVoiceRoom } from './roomOptions';

// The second room of the page: the server's group-voice channel, joined beside every call on a
// server that offers it. Created on first use and kept for the page's life.

let room: Room | null = null;
let connectedServerId: string | null = null;

export function getGroupVoiceRoom(): Room {
  room ??= createVoiceRoom();
  return room;
}

/** The server the group-voice room was last connected for; null while disconnected. */
export const groupVoiceServerId = (): string | null => connectedServerId;

export async function disconnectGroupVoice(): Promise<void> {
  const groupRoom = getGroupVoiceRoom();
  connectedServerId = null;
  if (groupRoom.state !== ConnectionState.Disconnected) await groupRoom.disconnect(true);
}

/** Brings the group-voice room in line with a join on `serverId`. */
export async function syncGroupVoiceConnection(serverId: string, serverUrl: string, groupVoiceToken?: string): Promise<void> {
  const groupRoom = getGroupVoiceRoom();
  if (!groupVoiceToken) return disconnectGroupVoice();
  // Another channel of the same server keeps group voice as it is.
  if (groupRoom.state === ConnectionState.Connected && connectedServerId === serverId) return;
  await disconnectGroupVoice();
  await groupRoom.connect(serverUrl, groupVoiceToken);
  connectedServerId = serverId;
}
