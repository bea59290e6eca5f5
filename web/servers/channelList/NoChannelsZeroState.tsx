import { useTranslation } from 'react-i18next';
import { i18n } from '../../shell/i18n/i18n';
import { ZeroState } from '../../ui/placeholders';

/** A server without any channel. Creating one comes with the channel forms. */
export function NoChannelsZeroState() {
  const { t } = useTranslation(undefined, { i18n });
  return <ZeroState title={t('noChannelZeroData.title')} subtitle={t('noChannelZeroData.subtitle')} />;
}
