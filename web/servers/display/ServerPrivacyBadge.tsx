import { useTranslation } from 'react-i18next';
import type { Server } from '../../data/stores/useServersStore';
import { i18n } from '../../platform/i18n/i18n';
import { isPrivateServer } from '../serverRecords';
import './serverDisplay.css';

export function ServerPrivacyBadge({ server }: { server: Server }) {
  const { t } = useTranslation(undefined, { i18n });
  return <span className="ServerPrivacyBadge">{t(isPrivateServer(server) ? 'home.privacy.private' : 'home.privacy.public')}</span>;
}
