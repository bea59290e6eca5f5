import { CallButton, useVoiceCall } from '../../voice';

/** The call button of a channel or room row: in that place's call, pressing leaves it. */
export function ChannelCallButton({ channelId, visible }: { channelId: string; visible: boolean }) {
  const { isActive, toggleCall } = useVoiceCall(channelId);
  return <CallButton active={isActive} visible={visible} onClick={() => void toggleCall()} />;
}
