import { RouterProvider } from 'react-router/dom';
import { ConfirmDialogHost } from '../../ui/modal';
import {
  GroupVoiceAudioHost,
  LiveKitAudioAdapterHost,
  MainRoomAudioRenderer,
  ParticipantAttributesSync,
  VoiceErrorToast,
  VoiceHotkeys,
  VoiceRoomProvider,
  VoiceStatePublishers,
} from '../../voice';
import { ThemeSync } from '../theme/ThemeSync';
import { TraySync } from '../tray/TraySync';
import { UpdateDialog } from '../update/UpdateDialog';
import { WindowPanelSync } from '../window/WindowPanelSync';
import { appRouter } from '../router/router';
import { RoomEventBridge } from './RoomEventBridge';
import { useBootOverlayExit } from './useBootOverlayExit';

/** The root: the voice room, the routed pages and everything that lives as long as the page. */
export function App() {
  const router = appRouter();
  useBootOverlayExit(router);
  return (
    <VoiceRoomProvider>
      {(room) => (
        <>
          <RouterProvider router={router} />
          <ConfirmDialogHost />
          <RoomEventBridge />
          <ThemeSync />
          <LiveKitAudioAdapterHost room={room} />
          <ParticipantAttributesSync room={room} />
          <VoiceStatePublishers room={room} />
          <UpdateDialog />
          <MainRoomAudioRenderer />
          <VoiceErrorToast />
          <GroupVoiceAudioHost />
          <VoiceHotkeys />
          <TraySync />
          <WindowPanelSync />
        </>
      )}
    </VoiceRoomProvider>
  );
}
