import type { Server } from '../data/stores/useServersStore';
import { ServerMiniIcon } from './ServerMiniIcon';
import './serverSettings.css';

/** The title and text of the question before a server is deleted. */
export function deletionQuestion(server: Server) {
  return {
    title: 'Удалить сервер?',
    description: (
      <>
        <span className="DeleteServerName">
          <ServerMiniIcon server={server} />
          <span>{server.name}</span>
        </span>
        Этот сервер будет удалён навсегда
      </>
    ),
  };
}
