import { ApiError } from '../api/apiErrors';
import { apiRequest } from '../api/apiRequest';
import { SYNC_PAGE_SIZE } from './pagedPull';
import {
  personalSyncPageFromJSON,
  serverChannelInboxSyncPageFromJSON,
  type PersonalSyncPage,
  type ServerChannelInboxSyncPage,
} from './syncPages';

export const PERSONAL_SYNC_PATH = '/api/v1/users/@me/messaging/sync';
export const channelInboxSyncPath = (serverId: string): string => `/api/v1/servers/${serverId}/messaging/channel-inbox/sync`;

/** One console line per failed page request. */
export function logSyncFailure(path: string, error: unknown): void {
  if (error instanceof ApiError) {
    const code = error.code !== undefined ? ` code=${error.code}` : '';
    const message = error.serverMessage ? ` ${error.serverMessage}` : '';
    console.error(`sync ${path} failed: http=${error.status}${code}${message}`);
  } else {
    console.error(`sync ${path} failed:`, error);
  }
}

async function postSyncPage<P>(path: string, since: string, pageToken: string, read: (reply: unknown) => P): Promise<P> {
  try {
    const reply = await apiRequest({
      method: 'POST',
      path,
      body: JSON.stringify({ since_version: since, page_size: SYNC_PAGE_SIZE, page_token: pageToken }),
    });
    return read(reply);
  } catch (error) {
    logSyncFailure(path, error);
    throw error;
  }
}

export const fetchPersonalSyncPage = (since: string, pageToken: string): Promise<PersonalSyncPage> =>
  postSyncPage(PERSONAL_SYNC_PATH, since, pageToken, personalSyncPageFromJSON);

export const fetchServerChannelInboxSyncPage = (serverId: string, since: string, pageToken: string): Promise<ServerChannelInboxSyncPage> =>
  postSyncPage(channelInboxSyncPath(serverId), since, pageToken, serverChannelInboxSyncPageFromJSON);
