import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { Button } from '../../ui/buttons';
import { ZeroState } from '../../ui/placeholders';
import { openCreateChannel } from '../channelForms';

/** A server without any channel, with the way to create the first one. */
export function NoChannelsZeroState() {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <ZeroState title={t('noChannelZeroData.title')} subtitle={t('noChannelZeroData.subtitle')}>
      <Button onClick={openCreateChannel}>{t('noChannelZeroData.createChannel')}</Button>
    </ZeroState>
  );
}
