import { useIsSpeaking as useLiveKitSpeaking } from '@livekit/components-react';
import { ParticipantEvent, Track, type Participant, type ParticipantEventCallbacks } from 'livekit-client';
import { useCallback, useRef, useSyncExternalStore } from 'react';

// What the rows of a call read of a participant, each following the participant's own events.

function useParticipantValue<T>(participant: Participant, events: (keyof ParticipantEventCallbacks)[], read: (p: Participant) => T, same: (a: T, b: T) => boolean = Object.is): T {
  const held = useRef<{ participant: Participant; value: T } | null>(null);
  const subscribe = useCallback(
    (onChange: () => void) => {
      for (const event of events) participant.on(event, onChange);
      return () => {
        for (const event of events) participant.off(event, onChange);
      };
    },
    // Each hook below passes a constant event list.
    [participant],
  );
  const snapshot = () => {
    const value = read(participant);
    if (held.current?.participant !== participant || !same(held.current.value, value)) held.current = { participant, value };
    return held.current.value;
  };
  return useSyncExternalStore(subscribe, snapshot);
}

export interface ParticipantNames {
  username: string;
  displayName?: string;
}

export function participantNames(participant: Pick<Participant, 'name' | 'identity' | 'attributes'>): ParticipantNames {
  const displayName = participant.attributes.display_name?.trim();
  return { username: participant.name || participant.identity, ...(displayName && { displayName }) };
}

export const participantDisplayName = (participant: Pick<Participant, 'name' | 'identity' | 'attributes'>): string => {
  const names = participantNames(participant);
  return names.displayName ?? names.username;
};

export const useParticipantNames = (participant: Participant): ParticipantNames =>
  useParticipantValue(
    participant,
    [ParticipantEvent.ParticipantNameChanged, ParticipantEvent.AttributesChanged],
    participantNames,
    (a, b) => a.username === b.username && a.displayName === b.displayName,
  );

export const useParticipantAvatar = (participant: Participant): string | undefined =>
  useParticipantValue(participant, [ParticipantEvent.AttributesChanged], (p) => p.attributes.avatar || undefined);

export const useSelfDeafened = (participant: Participant): boolean =>
  useParticipantValue(participant, [ParticipantEvent.AttributesChanged], (p) => p.attributes.self_deaf === '1');

export const useMicPublished = (participant: Participant): boolean =>
  useParticipantValue(
    participant,
    [ParticipantEvent.TrackMuted, ParticipantEvent.TrackUnmuted, ParticipantEvent.TrackPublished, ParticipantEvent.TrackUnpublished, ParticipantEvent.LocalTrackPublished, ParticipantEvent.LocalTrackUnpublished],
    (p) => {
      const publication = p.getTrackPublication(Track.Source.Microphone);
      return publication !== undefined && !publication.isMuted;
    },
  );

export const useIsSpeaking = (participant: Participant): boolean => useLiveKitSpeaking(participant);
