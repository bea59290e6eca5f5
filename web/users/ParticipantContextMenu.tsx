import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { BanConfirmDialog } from './banConfirmations';
import { useUserVoiceChannel } from '../servers/voicePresence';
import { i18n } from '../platform/i18n/i18n';
import { IconButton } from '../ui/buttons';
import { ContextMenu, MenuCustomItem, MenuItem, MenuLabel, Submenu, type ContextMenuTriggerProps } from '../ui/context-menu';
import { Toast } from '../ui/toast';
import { ParticipantVolumeSlider } from './ParticipantVolumeSlider';
import { useMoveTargets } from './useMoveTargets';
import { useParticipantModeration } from './useParticipantModeration';
import './users.css';

export interface ParticipantContextMenuProps {
  trigger: (props: ContextMenuTriggerProps) => ReactNode;
  user: { id: string; username?: string; displayName?: string; avatar?: string };
  serverId?: string;
  channelId?: string;
  /** "sound-only" (global and group voice blocks) offers the local mute alone. */
  variant?: 'full' | 'sound-only';
  withMove?: boolean;
}

/** "Move": the places of the server, the current one marked; looked up only while the menu is open. */
function MoveSubmenu({ serverId, userId, channelId, onMoveTo }: { serverId?: string; userId: string; channelId?: string; onMoveTo: (channelId: string) => void }) {
  const { t } = useTranslation(undefined, { i18n });
  const presentIn = useUserVoiceChannel(serverId ?? '', userId);
  const current = channelId ?? (serverId ? presentIn : undefined);
  const targets = useMoveTargets(serverId, current);
  const anotherPlace = targets.some((target) => !target.isCurrent);
  return (
    <Submenu label={t('participantContextMenu.moveTo')} disabled={!current || !anotherPlace}>
      {targets.length === 0 ? (
        <MenuLabel>{t('participantContextMenu.moveToEmpty')}</MenuLabel>
      ) : (
        targets.map((target) => (
          <MenuItem key={target.id} disabled={target.isCurrent} onClick={() => onMoveTo(target.id)}>
            {target.isRoom ? `— ${target.name}` : target.name}
            {target.isCurrent && ` (${t('participantContextMenu.moveToCurrent')})`}
          </MenuItem>
        ))
      )}
    </Submenu>
  );
}

/** The right-click menu of a person on a server: message, local mute and volume, mute for everyone, move, ban. The server refuses what the viewer may not do. */
export function ParticipantContextMenu({ trigger, user, serverId, channelId, variant = 'full', withMove = true }: ParticipantContextMenuProps) {
  const { t } = useTranslation(undefined, { i18n });
  const moderation = useParticipantModeration(serverId, user);

  const localSound = (
    <>
      <MenuItem closeOnSelect={false} onClick={moderation.onToggleMute}>
        {t(moderation.muted ? 'participantContextMenu.unmute' : 'participantContextMenu.mute')}
      </MenuItem>
      <MenuCustomItem>
        <ParticipantVolumeSlider participantId={user.id} />
      </MenuCustomItem>
    </>
  );

  return (
    <>
      <ContextMenu trigger={trigger}>
        {variant === 'sound-only' ? (
          localSound
        ) : (
          <>
            <MenuItem onClick={moderation.onSendMessage}>{t('participantContextMenu.sendMessage')}</MenuItem>
            {localSound}
            <MenuItem danger onClick={moderation.onMuteForAll}>
              {t(moderation.forceMuted ? 'participantContextMenu.unmuteForAll' : 'participantContextMenu.muteForAll')}
            </MenuItem>
            {withMove && !moderation.moveUnsupported && <MoveSubmenu serverId={serverId} userId={user.id} channelId={channelId} onMoveTo={moderation.onMoveTo} />}
            <MenuItem danger onClick={moderation.requestBan}>
              {t('participantContextMenu.ban')}
            </MenuItem>
          </>
        )}
      </ContextMenu>
      <BanConfirmDialog open={moderation.banRequested} busy={moderation.banPending} onConfirm={moderation.confirmBan} onCancel={moderation.cancelBan} />
      <Toast
        key={moderation.toast?.key}
        open={moderation.toast !== null}
        variant="error"
        durationMs={0}
        onClose={moderation.dismissToast}
        message={
          <span className="ModerationToast">
            {moderation.toast?.message}
            <IconButton iconName="close" size="md" aria-label="Закрыть" onClick={moderation.dismissToast} />
          </span>
        }
      />
    </>
  );
}
