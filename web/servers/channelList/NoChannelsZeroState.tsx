import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { ZeroState } from '../../ui/placeholders';
import { openCreateChannel } from '../channelForms';
import { useCanManageServer } from '../useCanManageServer';

/** A server without any channel, with the way to create the first one for those who may. */
export function NoChannelsZeroState() {
  const { t } = useTranslation(undefined, { i18n });
  const canManage = useCanManageServer();
  return (
    <ZeroState title={t('noChannelZeroData.title')} subtitle={t('noChannelZeroData.subtitle')}>
      {canManage && <Button onClick={openCreateChannel}>{t('noChannelZeroData.createChannel')}</Button>}
    </ZeroState>
  );
}
