import { RouterProvider } from 'react-router/dom';
import { ConfirmDialogHost } from '../../ui/modal';
import {
  GroupVoiceAudioHost,
  MainRoomAudioRenderer,
  ParticipantAttributesSync,
  SdkMicrophone,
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
          <SdkMicrophone room={room} />
          <ParticipantAttributesSync room={room} />
          <VoiceStatePublishers room={room} />
          <UpdateDialog />
          <MainRoomAudioRenderer />
          <GroupVoiceAudioHost />
          <VoiceHotkeys />
          <TraySync />
          <WindowPanelSync />
        </>
      )}
    </VoiceRoomProvider>
  );
}
