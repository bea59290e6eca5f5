import { useTranslation } from 'react-i18next';
import type { ChannelBlock } from '../../data/stores/useChannelLocksStore';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { ZeroState } from '../../ui/placeholders';
import { findChannel } from '../channels';
import { openUnlockChannelDialog } from './channelUnlock';

interface LockedChannelNoticeProps {
  channelId: string;
  block: ChannelBlock;
  onUnlocked: () => void;
}

/** In place of a closed channel's feed: the 18+ notice, or the lock with a way to give the password. */
export function LockedChannelNotice({ channelId, block, onUnlocked }: LockedChannelNoticeProps) {
  const { t } = useTranslation(undefined, { i18n });
  if (block === 'age_restricted') return <ZeroState title={t('lockedChannel.age.title')} subtitle={t('lockedChannel.age.subtitle')} />;
  const enterPassword = async () => {
    const channel = findChannel(channelId);
    if (channel && (await openUnlockChannelDialog(channel))) onUnlocked();
  };
  return (
    <ZeroState
      title={t('lockedChannel.locked.title')}
      subtitle={<span style={{ whiteSpace: 'pre-line' }}>{t('lockedChannel.locked.subtitle')}</span>}
    >
      <Button type="button" onClick={() => void enterPassword()}>
        {t('lockedChannel.locked.enterPassword')}
      </Button>
    </ZeroState>
  );
}
