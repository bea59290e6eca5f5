import { ParticipantEvent, Track, type Participant } from 'livekit-client';
import { useEffect, useState } from 'react';

// Whether the local user is heard right now: the level of the track actually published (after
// the gate and push-to-talk), not of the raw microphone.

export const SPEAKING_RMS = 0.01;
export const SPEAKING_RELEASE_MS = 500;
const FFT_SIZE = 256;

/** The RMS of an analyser's time-domain bytes. */
export function byteRms(bytes: Uint8Array): number {
  let sum = 0;
  for (const byte of bytes) {
    const sample = (byte - 128) / 128;
    sum += sample * sample;
  }
  return bytes.length ? Math.sqrt(sum / bytes.length) : 0;
}

const publishedTrack = (participant: Participant | undefined) => participant?.getTrackPublication(Track.Source.Microphone)?.track?.mediaStreamTrack;

export function useLocalSpeaking(participant: Participant | undefined): boolean {
  const [speaking, setSpeaking] = useState(false);
  const [generation, setGeneration] = useState(0);

  useEffect(() => {
    if (!participant) return;
    const restart = () => setGeneration((n) => n + 1);
    participant.on(ParticipantEvent.LocalTrackPublished, restart);
    participant.on(ParticipantEvent.LocalTrackUnpublished, restart);
    return () => {
      participant.off(ParticipantEvent.LocalTrackPublished, restart);
      participant.off(ParticipantEvent.LocalTrackUnpublished, restart);
    };
  }, [participant]);

  useEffect(() => {
    const track = publishedTrack(participant);
    if (!track) return;
    const context = new AudioContext();
    const analyser = context.createAnalyser();
    analyser.fftSize = FFT_SIZE;
    const source = context.createMediaStreamSource(new MediaStream([track]));
    source.connect(analyser);
    const bytes = new Uint8Array(analyser.fftSize);
    let frame = 0;
    let release: ReturnType<typeof setTimeout> | null = null;

    const tick = () => {
      frame = requestAnimationFrame(tick);
      if (context.state === 'suspended') {
        void context.resume().catch(() => undefined);
        return;
      }
      if (publishedTrack(participant) !== track) {
        setGeneration((n) => n + 1);
        return;
      }
      analyser.getByteTimeDomainData(bytes);
      if (byteRms(bytes) > SPEAKING_RMS) {
        if (release) clearTimeout(release);
        release = null;
        setSpeaking(true);
      } else if (!release) {
        release = setTimeout(() => {
          release = null;
          setSpeaking(false);
        }, SPEAKING_RELEASE_MS);
      }
    };
    frame = requestAnimationFrame(tick);
    return () => {
      cancelAnimationFrame(frame);
      if (release) clearTimeout(release);
      source.disconnect();
      void context.close().catch(() => undefined);
      setSpeaking(false);
    };
  }, [participant, generation]);

  return speaking;
}
