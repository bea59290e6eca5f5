import type { Room } from 'livekit-client';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useVoiceRoom } from '../data/voiceRoom';
import { i18n } from '../platform/i18n/i18n';
import './voicePanels.css';

const POLL_MS = 1_000;

export const roundTripClass = (ms: number): 'good' | 'warn' | 'bad' => (ms < 80 ? 'good' : ms < 160 ? 'warn' : 'bad');

/** The main room's signalling round trip, shown while there is one. */
export function ConnectionQuality() {
  const { t } = useTranslation(undefined, { i18n });
  // The root's main room (once the voice code is in), read without the media library: the
  // user's card is drawn by the first signed-in page, which must not wait for that library.
  const room = useVoiceRoom() as Room | null;
  const [rtt, setRtt] = useState(0);
  useEffect(() => {
    if (!room) return;
    // A left call keeps its last figure in the client: only a connected room has a round trip.
    const read = () => setRtt(room.state === 'connected' ? (room.localParticipant.engine?.client?.rtt ?? 0) : 0);
    read();
    const timer = setInterval(read, POLL_MS);
    return () => clearInterval(timer);
  }, [room]);
  if (!(rtt > 0)) return null;
  const ms = Math.round(rtt);
  return (
    <span className="ConnectionQuality" data-quality={roundTripClass(ms)} title={t('voice.connectionDelay')}>
      {ms} ms
    </span>
  );
}
