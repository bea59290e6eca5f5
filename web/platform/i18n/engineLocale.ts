import { loadStoreFile } from '../facilities/store';
import { i18n } from './i18n';

// The web engine's locale (date and number fields, navigator.language, Accept-Language)
// is set by the shell when it starts, from the language recorded in this store file; the
// engine cannot switch it while it runs, so a change applies from the next start.
export const ENGINE_LOCALE_FILE = 'locale.json';

let recorded: Promise<void> = Promise.resolve();

async function record(language: string): Promise<void> {
  try {
    const file = await loadStoreFile(ENGINE_LOCALE_FILE);
    await file.set('language', language);
    await file.save();
  } catch (error) {
    console.error('[engineLocale] failed to record the interface language', error);
  }
}

/** Records every switch of the interface language, in order, for the engine's next start. */
export function installEngineLocaleRecording(): void {
  i18n.on('languageChanged', (language: string) => {
    recorded = recorded.then(() => record(language));
  });
}
