import { invoke, listen } from '../../platform/bridge/bindings';
import { isInDesktopShell } from '../../platform/bridge/platform';
import { loadVoiceChunk } from '../boot/voiceChunk';

/**
 * When the app quits (the tray's "Выход", a logout or `kill`, a restart into an update) the shell
 * waits, briefly, for the page to leave its calls: a leave tells the others at once, where a
 * vanished connection keeps the user in the call for the media server's resume window.
 */
export function installLeaveCallsOnQuit(): void {
  if (!isInDesktopShell) return;
  listen('app:quitting', () => void leaveCallsThenAnswer()).catch((error: unknown) =>
    console.error('[quit] failed to listen to app:quitting', error),
  );
}

async function leaveCallsThenAnswer(): Promise<void> {
  try {
    // In since the first frame; a quit before that has no call to leave, and the shell waits
    // only briefly for the chunk.
    const { voiceRoomsToLeave } = await loadVoiceChunk();
    await voiceRoomsToLeave.disconnect(true);
  } catch (error) {
    console.error('[quit] leaving the calls failed', error);
  } finally {
    await invoke('quit_ready').catch(() => undefined);
  }
}
