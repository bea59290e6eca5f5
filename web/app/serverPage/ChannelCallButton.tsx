import { useChannelLocksStore } from '../../data/stores/useChannelLocksStore';
import { CallButton, useVoiceCall } from '../../voice';

/** The call button of a channel or room row: in that place's call, pressing leaves it; none for a place only adults may enter. */
export function ChannelCallButton({ channelId, visible }: { channelId: string; visible: boolean }) {
  const { isActive, toggleCall } = useVoiceCall(channelId);
  const forAdultsOnly = useChannelLocksStore((state) => state.blocks[channelId] === 'age_restricted');
  if (forAdultsOnly && !isActive) return null;
  return <CallButton active={isActive} visible={visible} onClick={() => void toggleCall()} />;
}
