import { useConnectionState, useLocalParticipant, useRemoteParticipants } from '@livekit/components-react';
import { useVoiceRoomContext } from './useVoiceRoomContext';
import { ConnectionState } from 'livekit-client';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { Link, useLocation, useParams } from 'react-router';
import { useChannelsStore } from '../data/stores/useChannelsStore';
import { useServersStore } from '../data/stores/useServersStore';
import { i18n } from '../platform/i18n/i18n';
import { useVoicePanelMetaStore } from '../data/stores/useVoicePanelMetaStore';
import { Avatar } from '../ui/avatar/Avatar';
import { findCallPlace, statusBarText } from './callPlace';
import { leaveVoice } from './leaveVoice';
import { participantDisplayName } from './participantHooks';
import { parseVoiceRoomName } from './voiceRoomName';
import './voicePanels.css';

const SHOWN_AVATARS = 6;

interface VoiceStatusBarProps {
  className?: string;
  leaveButtonSlot: (leave: { onClick: () => void; disabled: boolean }) => ReactNode;
}

/** The bar on top of the channel view during a call: where it is, who is in it, and the way out. */
export function VoiceStatusBar({ className, leaveButtonSlot }: VoiceStatusBarProps) {
  const state = useConnectionState(useVoiceRoomContext());
  if (state !== ConnectionState.Connected) return null;
  return <ConnectedStatusBar className={className} leaveButtonSlot={leaveButtonSlot} />;
}

function ConnectedStatusBar({ className, leaveButtonSlot }: VoiceStatusBarProps) {
  const { t } = useTranslation(undefined, { i18n });
  const room = useVoiceRoomContext();
  const { localParticipant } = useLocalParticipant({ room });
  const remotes = useRemoteParticipants({ room });
  const { serverId: routeServerId } = useParams();
  const { pathname } = useLocation();
  const channelIds = useChannelsStore((s) => s.ids);
  const channelsById = useChannelsStore((s) => s.byId);
  const meta = useVoicePanelMetaStore((s) => s.meta);
  const callServerId = parseVoiceRoomName(room.name)?.serverId ?? '';
  const callChannelId = parseVoiceRoomName(room.name)?.channelId ?? '';
  const found = findCallPlace(channelIds.map((id) => channelsById[id]), callChannelId);
  const serverName = useServersStore((s) => (found ? s.byId[found.serverId]?.name : undefined));
  const [leaving, setLeaving] = useState(false);
  const leavingRef = useRef(false);

  useEffect(() => {
    if (!found) return;
    useVoicePanelMetaStore.getState().setMeta((previous) => {
      const next = { channelId: found.channelId, parentId: found.parentId, serverId: found.serverId, channelName: found.channelName, serverName: serverName ?? previous?.serverName ?? '' };
      const same = previous && Object.entries(next).every(([key, value]) => previous[key as keyof typeof next] === value);
      return same ? previous : next;
    });
  }, [found?.channelId, found?.parentId, found?.serverId, found?.channelName, serverName]);

  const participants = [localParticipant, ...remotes].filter((participant) => participant.identity);
  const text = statusBarText(found, meta, serverName, callServerId, routeServerId, pathname, participants.length);

  const leave = () => {
    if (room.state !== ConnectionState.Connected || leavingRef.current) return;
    leavingRef.current = true;
    setLeaving(true);
    leaveVoice(room)
      .catch((error: unknown) => console.error('failed to leave livekit room', error))
      .finally(() => {
        leavingRef.current = false;
        setLeaving(false);
      });
  };

  return (
    <div className={['VoiceStatusBar', className].filter(Boolean).join(' ')} role="status" aria-label={t('voice.voiceChat')}>
      <p className="VoiceStatusBar-text">
        {t('voice.inVoiceChat')}{' '}
        {text.channelLink ? <Link to={text.channelLink}>{text.channelLabel}</Link> : <span>{text.channelLabel}</span>}
        {text.server ? (
          <>
            {' '}{t('voice.onServer')} <Link to={text.server.link}>{text.server.name}</Link>{' '}
          </>
        ) : (
          ' '
        )}
        {text.company}
      </p>
      <span className="VoiceStatusBar-count">{participants.length}</span>
      <span className="VoiceStatusBar-avatars">
        {participants.slice(0, SHOWN_AVATARS).map((participant) => (
          <Avatar key={participant.identity} id={participant.identity} file={participant.attributes.avatar} name={participantDisplayName(participant)} size={20} />
        ))}
      </span>
      {leaveButtonSlot({ onClick: leave, disabled: leaving })}
    </div>
  );
}
