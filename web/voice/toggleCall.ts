import { ApiError } from '../data/api/apiErrors';
import { isAgeRestrictedError, isChannelLockedError } from '../servers/channels';
import type { JoinToken, VoiceFlags } from './voiceApi';
import { parseVoiceRoomName, voiceRoomName, type VoiceRoomPlace } from './voiceRoomName';

/** What a call button needs of the main room. */
export interface CallRoom {
  readonly state: string;
  readonly name: string;
  connect(url: string, token: string): Promise<void>;
  disconnect(stopTracks?: boolean): Promise<void>;
}

export interface ToggleCallDeps {
  room: CallRoom;
  /** The room name of the button's latest target: a join for another place is dropped before it connects. */
  currentRoomName: () => string | undefined;
  fetchJoinToken: (channelId: string, flags: VoiceFlags) => Promise<JoinToken>;
  joinFlags: () => VoiceFlags;
  syncGroupVoice: (serverId: string, serverUrl: string, groupVoiceToken?: string) => Promise<void>;
  disconnectGroupVoice: () => Promise<void>;
  /** The 18+ notice; settles when it closes. */
  showAgeRestricted: () => Promise<unknown>;
  /** The password dialog; true once the channel is unlocked. */
  unlockChannel: (channelId: string) => Promise<boolean>;
}

const CONNECTED = 'connected';

export function isInCallAt(room: Pick<CallRoom, 'state' | 'name'>, place: VoiceRoomPlace): boolean {
  const current = room.state === CONNECTED ? parseVoiceRoomName(room.name) : undefined;
  return current?.serverId === place.serverId && current.channelId === place.channelId;
}

async function leave({ room, disconnectGroupVoice }: ToggleCallDeps): Promise<false> {
  if (room.state === CONNECTED) await room.disconnect(true);
  await disconnectGroupVoice();
  return false;
}

/** The join token, through the 18+ notice or the password dialog; null when the join ends there. */
async function joinToken(target: VoiceRoomPlace, deps: ToggleCallDeps): Promise<JoinToken | null> {
  try {
    return await deps.fetchJoinToken(target.channelId, deps.joinFlags());
  } catch (error) {
    if (!(error instanceof ApiError)) throw error;
    if (isAgeRestrictedError(error)) {
      await deps.showAgeRestricted();
      return null;
    }
    if (!isChannelLockedError(error)) throw error;
    const unlocked = await deps.unlockChannel(target.channelId);
    if (!unlocked || deps.currentRoomName() !== voiceRoomName(target.serverId, target.channelId)) return null;
    return deps.fetchJoinToken(target.channelId, deps.joinFlags());
  }
}

/** Joins the target's voice room, or leaves it when already there; true only when it joined. */
export async function toggleCall(target: VoiceRoomPlace | undefined, deps: ToggleCallDeps): Promise<boolean> {
  const { room } = deps;
  if (!target || isInCallAt(room, target)) return leave(deps);
  const name = voiceRoomName(target.serverId, target.channelId);
  let token: JoinToken | null;
  try {
    token = await joinToken(target, deps);
    if (!token || deps.currentRoomName() !== name) return false;
    if (room.state === CONNECTED) await room.disconnect(true);
    await room.connect(token.serverUrl, token.participantToken);
  } catch (error) {
    console.error('failed to connect to livekit room', error);
    return false;
  }
  try {
    await deps.syncGroupVoice(target.serverId, token.serverUrl, token.groupVoiceToken);
  } catch (error) {
    console.error('failed to sync group voice connection', error);
  }
  return true;
}
