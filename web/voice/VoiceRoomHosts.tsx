import { ForgetCallPlaceOnLeave } from './ForgetCallPlaceOnLeave';
import { LiveKitAudioAdapterHost } from './microphone/LiveKitAudioAdapterHost';
import { VoiceErrorToast } from './microphone/VoiceErrorToast';
import { mainVoiceRoom } from './mainVoiceRoom';
import { ParticipantAttributesSync } from './ParticipantAttributesSync';
import { GroupVoiceAudioHost, MainRoomAudioRenderer } from './RemoteAudio';
import { VoiceHotkeys } from './VoiceHotkeys';
import { VoiceRoomProvider } from './VoiceRoomProvider';
import { VoiceStatePublishers } from './VoiceStatePublishers';

/** The voice parts that live as long as the page, signed in or not. */
export function VoiceRoomHosts() {
  return (
    <VoiceRoomProvider>
      <LiveKitAudioAdapterHost room={mainVoiceRoom} />
      <ParticipantAttributesSync room={mainVoiceRoom} />
      <VoiceStatePublishers room={mainVoiceRoom} />
      <MainRoomAudioRenderer />
      <VoiceErrorToast />
      <GroupVoiceAudioHost />
      <VoiceHotkeys />
      <ForgetCallPlaceOnLeave />
    </VoiceRoomProvider>
  );
}
