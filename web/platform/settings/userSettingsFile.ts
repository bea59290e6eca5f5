import { loadStoreFile, type StoreFile } from '../facilities/store';
import type { UserSettings } from './userSettingsSchema';

export const USER_SETTINGS_FILE = 'user-settings.json';

let opened: Promise<StoreFile> | null = null;

/** The store file of the settings, opened once for the life of the page; every caller awaits the same opening. */
export function openUserSettingsFile(): Promise<StoreFile> {
  if (!opened) {
    opened = loadStoreFile(USER_SETTINGS_FILE);
    // Readers see the failure; the opening itself must not count as unhandled.
    opened.catch(() => undefined);
  }
  return opened;
}

export function userSettingsKey(userId: string): string {
  return `user_settings_${userId}`;
}

/** Writes the user's whole record and saves the file. */
export async function saveUserSettings(userId: string, record: UserSettings): Promise<void> {
  const file = await openUserSettingsFile();
  await file.set(userSettingsKey(userId), record);
  await file.save();
}
