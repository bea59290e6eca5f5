import type { Server } from '../data/stores/useServersStore';
import { ServerMiniIcon } from './ServerMiniIcon';
import { t } from '../platform/i18n/i18n';
import './serverSettings.css';

/** The title and text of the question before a server is deleted. */
export function deletionQuestion(server: Server) {
  return {
    title: t('serverSettings.general.deleteTitle'),
    description: (
      <>
        <span className="DeleteServerName">
          <ServerMiniIcon server={server} />
          <span>{server.name}</span>
        </span>
        {t('serverSettings.general.deleteDescription')}
      </>
    ),
  };
}
