import { useMaybeRoomContext } from '@livekit/components-react';
import { ConnectionState } from 'livekit-client';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './voicePanels.css';

const POLL_MS = 1_000;

export const roundTripClass = (ms: number): 'good' | 'warn' | 'bad' => (ms < 80 ? 'good' : ms < 160 ? 'warn' : 'bad');

/** The main room's signalling round trip, shown while there is one. */
export function ConnectionQuality() {
  const { t } = useTranslation(undefined, { i18n });
  const room = useMaybeRoomContext();
  const [rtt, setRtt] = useState(0);
  useEffect(() => {
    if (!room) return;
    // A left call keeps its last figure in the client: only a connected room has a round trip.
    const read = () => setRtt(room.state === ConnectionState.Connected ? (room.localParticipant.engine?.client?.rtt ?? 0) : 0);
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
