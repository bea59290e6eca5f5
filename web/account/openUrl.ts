import { invoke } from '../platform/bridge/bindings';

/**
 * Opens an address the system's way (the default browser, or the given program). Resolves when
 * the shell's opener has taken it; rejects when the opener refuses or fails.
 */
export async function openUrl(url: string, openWith?: string): Promise<void> {
  await invoke<null>('plugin:opener|open_url', { url, with: openWith ?? null });
}
