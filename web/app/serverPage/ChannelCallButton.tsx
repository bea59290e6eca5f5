import { useChannelLocksStore } from '../../data/stores/useChannelLocksStore';
import type { VoiceParts } from '../voiceParts/voiceParts';

/** The call button of a channel or room row: in that place's call, pressing leaves it; none for a place only adults may enter. */
export function ChannelCallButton({ voice, channelId, visible }: { voice: VoiceParts; channelId: string; visible: boolean }) {
  const { isActive, toggleCall } = voice.useVoiceCall(channelId);
  const forAdultsOnly = useChannelLocksStore((state) => state.blocks[channelId] === 'age_restricted');
  if (forAdultsOnly && !isActive) return null;
  return <voice.CallButton active={isActive} visible={visible} onClick={() => void toggleCall()} />;
}
