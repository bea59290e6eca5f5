import { useConnectionState } from '@livekit/components-react';
import { ConnectionState, type Room } from 'livekit-client';
import { useEffect, useSyncExternalStore } from 'react';
import { useUserSettingsStore } from '../shell/settings/useUserSettingsStore';
import { onPrimaryMicGateChange, primaryMicGate } from './microphone/primaryMicGate';

/**
 * The voice SDK's own microphone track in the main room while connected: on with the microphone
 * setting, muted while it is off or while group talk holds the main room's microphone.
 */
export function SdkMicrophone({ room }: { room: Room }): null {
  const connected = useConnectionState(room) === ConnectionState.Connected;
  const microphoneEnabled = useUserSettingsStore((s) => s.settings.livekit.microphoneEnabled);
  const gated = useSyncExternalStore(onPrimaryMicGateChange, primaryMicGate);
  useEffect(() => {
    if (!connected) return;
    room.localParticipant.setMicrophoneEnabled(microphoneEnabled && !gated).catch((error: unknown) => console.error('failed to switch the microphone', error));
  }, [room, connected, microphoneEnabled, gated]);
  return null;
}
