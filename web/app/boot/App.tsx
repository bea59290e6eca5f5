import { RouterProvider } from 'react-router/dom';
import { ConfirmDialogHost } from '../../ui/modal';
import { ThemeSync } from '../../platform/theme/ThemeSync';
import { TraySync } from '../tray/TraySync';
import { UpdateDialog } from '../update/UpdateDialog';
import { WindowPanelSync } from '../window/WindowPanelSync';
import { appRouter } from '../router/router';
import { RoomEventBridge } from './RoomEventBridge';
import { useBootOverlayExit } from './useBootOverlayExit';
import { useVoiceChunk, useVoiceChunkAfterFirstPage } from './voiceChunk';
import { VoiceRoomContext } from '../../data/voiceRoom';

/**
 * The root: the routed pages and everything that lives as long as the page. The voice room
 * and its always-mounted parts join once their chunk is in, without remounting the rest.
 */
export function App() {
  const router = appRouter();
  useBootOverlayExit(router);
  useVoiceChunkAfterFirstPage();
  const voice = useVoiceChunk();
  return (
    <VoiceRoomContext.Provider value={voice?.mainVoiceRoom ?? null}>
      <RouterProvider router={router} />
      <ConfirmDialogHost />
      <RoomEventBridge />
      <ThemeSync />
      <UpdateDialog />
      {voice && <voice.VoiceRoomHosts />}
      <TraySync />
      <WindowPanelSync />
    </VoiceRoomContext.Provider>
  );
}
