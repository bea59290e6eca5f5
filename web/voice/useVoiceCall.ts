import { useConnectionState } from '@livekit/components-react';
import { useVoiceRoomContext } from './useVoiceRoomContext';
import { ConnectionState } from 'livekit-client';
import { useCallback, useRef } from 'react';
import { useParams } from 'react-router';
import { useChannelLocksStore } from '../data/stores/useChannelLocksStore';
import { unlockChannelById } from '../servers/locks/channelUnlock';
import { i18n } from '../platform/i18n/i18n';
import { confirm } from '../ui/modal';
import { disconnectGroupVoice, syncGroupVoiceConnection } from './groupVoiceRoom';
import { isInCallAt, toggleCall as runToggleCall, type ToggleCallDeps } from './toggleCall';
import { fetchJoinToken, voiceJoinFlags } from './voiceApi';
import { voiceRoomName, type VoiceRoomPlace } from './voiceRoomName';

const showAgeRestricted = () =>
  confirm({
    title: i18n.t('lockedChannel.age.title'),
    description: i18n.t('lockedChannel.age.subtitle'),
    confirmLabel: i18n.t('lockedChannel.ok'),
    showCancel: false,
  });

/** The call of one button: the given channel, else the route's, on the route's server. */
export function useVoiceCall(channelId?: string): { isActive: boolean; toggleCall: () => Promise<boolean> } {
  const room = useVoiceRoomContext();
  const state = useConnectionState(room);
  const params = useParams();
  const serverId = (params.serverId ?? '').trim();
  const channel = (channelId ?? params.channelId ?? '').trim();
  const target: VoiceRoomPlace | undefined = serverId && channel ? { serverId, channelId: channel } : undefined;
  const latestTarget = useRef(target);
  latestTarget.current = target;
  const busy = useRef(false);

  const isActive = state === ConnectionState.Connected && (!target || isInCallAt(room, target));

  const toggleCall = useCallback(async () => {
    if (busy.current) return false;
    busy.current = true;
    const deps: ToggleCallDeps = {
      room,
      currentRoomName: () => latestTarget.current && voiceRoomName(latestTarget.current.serverId, latestTarget.current.channelId),
      fetchJoinToken,
      joinFlags: voiceJoinFlags,
      syncGroupVoice: syncGroupVoiceConnection,
      disconnectGroupVoice,
      showAgeRestricted: () => {
        // The place is for adults only: its call button is not offered again.
        if (latestTarget.current) useChannelLocksStore.getState().setBlock(latestTarget.current.channelId, 'age_restricted');
        return showAgeRestricted();
      },
      unlockChannel: unlockChannelById,
    };
    try {
      return await runToggleCall(latestTarget.current, deps);
    } finally {
      busy.current = false;
    }
  }, [room]);

  return { isActive, toggleCall };
}
