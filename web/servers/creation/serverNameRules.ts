import { t } from '../../platform/i18n/i18n';

export const SERVER_NAME_MIN = 3;
export const SERVER_NAME_MAX = 64;

/** The message for a server name that cannot be saved: 3 to 64 characters once trimmed; else undefined. */
export function serverNameError(typed: string): string | undefined {
  const length = [...typed.trim()].length;
  if (length === 0) return t('createServer.errors.nameRequired');
  if (length < SERVER_NAME_MIN) return t('createServer.errors.nameTooShort', { min: SERVER_NAME_MIN, count: SERVER_NAME_MIN });
  if (length > SERVER_NAME_MAX) return t('createServer.errors.nameTooLong', { max: SERVER_NAME_MAX, count: SERVER_NAME_MAX });
  return undefined;
}
