// The audio devices the platform offers, as the settings screens and the voice pipeline list them.

/**
 * The devices of one kind. With `requestPermission`, microphone access is asked for first
 * so that the labels are filled in; a refusal still lists the devices (without labels).
 */
export async function listAudioDevices(kind: 'audioinput' | 'audiooutput', requestPermission = false): Promise<MediaDeviceInfo[]> {
  const media = navigator.mediaDevices;
  if (!media) return [];
  if (requestPermission) {
    try {
      const stream = await media.getUserMedia({ audio: true });
      for (const track of stream.getTracks()) track.stop();
    } catch (error) {
      console.warn('[UserSettings] microphone permission was not granted', error);
    }
  }
  const devices = await media.enumerateDevices();
  return devices.filter((device) => device.kind === kind);
}
