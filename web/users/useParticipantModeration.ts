import { useCallback, useEffect, useState } from 'react';
import { useOpenDm } from '../direct/useOpenDm';
import { banMember } from './bansApi';
import { useMemberVoiceMuted } from '../servers/members';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { confirm } from '../ui/modal';
import { moveMemberVoice, setMemberVoiceMuted } from './memberModerationApi';
import { MOVE_UNSUPPORTED, moveFailure, muteFailure, ONLY_ON_SERVER, VOICE_UNAVAILABLE_TITLE, type FailureOutcome } from './moderationOutcome';
import { useVoiceMoveSupportStore } from './voiceMoveSupport';

/** A raised message; the key (when it was raised) makes the same message raised twice show twice. */
export interface ModerationToast {
  message: string;
  key: number;
}

/**
 * Sends the request; a failure is logged and read: a retry question sends it again as often as
 * the user asks, a message is raised.
 */
function sendWithRetry(request: () => Promise<void>, label: string, read: (error: unknown) => FailureOutcome, onOutcome: (outcome: FailureOutcome) => void): void {
  request().catch(async (error: unknown) => {
    console.error(label, error);
    const outcome = read(error);
    if (outcome.kind !== 'retry') return onOutcome(outcome);
    const again = await confirm({ title: VOICE_UNAVAILABLE_TITLE, description: outcome.description, confirmLabel: 'Повторить', cancelLabel: 'Отмена' });
    if (again) sendWithRetry(request, label, read, onOutcome);
  });
}

/** The moderation actions on one person; without a server (global and group voice blocks) only the local ones work. */
export function useParticipantModeration(serverId: string | undefined, user: { id: string; username?: string; displayName?: string; avatar?: string }) {
  const muted = useUserSettingsStore((state) => state.settings.livekit.participantMuted[user.id] === true);
  const forceMuted = useMemberVoiceMuted(user.id);
  const moveUnsupported = useVoiceMoveSupportStore((state) => state.unsupported);
  const [toast, setToast] = useState<ModerationToast | null>(null);
  const [banRequested, setBanRequested] = useState(false);
  const [banPending, setBanPending] = useState(false);

  const raise = useCallback((message: string) => setToast({ message, key: Date.now() }), []);
  const { openDm, error: openDmError } = useOpenDm();

  useEffect(() => {
    if (openDmError) raise(openDmError);
  }, [openDmError, raise]);

  const onSendMessage = () => void openDm({ id: user.id, username: user.username ?? '', displayName: user.displayName, avatar: user.avatar });
  const raiseOutcome = (outcome: FailureOutcome) => {
    if (outcome.kind === 'toast') raise(outcome.message);
    if (outcome.kind === 'unsupported') {
      useVoiceMoveSupportStore.getState().markUnsupported();
      raise(MOVE_UNSUPPORTED);
    }
  };

  const onToggleMute = () => useUserSettingsStore.getState().toggleParticipantMuted(user.id);

  const onMuteForAll = () => {
    if (!serverId) return raise(ONLY_ON_SERVER);
    const next = !forceMuted;
    sendWithRetry(() => setMemberVoiceMuted(serverId, user.id, next), 'setMemberVoiceMuted failed', muteFailure, raiseOutcome);
  };

  const onMoveTo = (channelId: string) => {
    if (!serverId) return raise(ONLY_ON_SERVER);
    if (useVoiceMoveSupportStore.getState().unsupported) return raise(MOVE_UNSUPPORTED);
    sendWithRetry(() => moveMemberVoice(serverId, user.id, channelId), 'moveMemberVoice failed', moveFailure, raiseOutcome);
  };

  const requestBan = () => setBanRequested(true);
  const cancelBan = () => {
    if (!banPending) setBanRequested(false);
  };
  const confirmBan = () => {
    if (banPending) return;
    if (!serverId) {
      setBanRequested(false);
      return raise(ONLY_ON_SERVER);
    }
    setBanPending(true);
    banMember(serverId, user.id)
      .then(
        () => setBanRequested(false),
        (error: unknown) => {
          console.error('banMember failed', error);
          setBanRequested(false);
          raise(error instanceof Error ? error.message : String(error));
        },
      )
      .finally(() => setBanPending(false));
  };

  return { banRequested, banPending, requestBan, confirmBan, cancelBan, onSendMessage, muted, onToggleMute, forceMuted, onMuteForAll, onMoveTo, moveUnsupported, toast, raise, dismissToast: () => setToast(null) };
}
