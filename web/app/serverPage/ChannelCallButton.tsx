import type { VoiceParts } from '../voiceParts/voiceParts';

/** The call button of a channel or room row: in that place's call, pressing leaves it. */
export function ChannelCallButton({ voice, channelId, visible }: { voice: VoiceParts; channelId: string; visible: boolean }) {
  const { isActive, toggleCall } = voice.useVoiceCall(channelId);
  return <voice.CallButton active={isActive} visible={visible} onClick={() => void toggleCall()} />;
}
