import { RouterProvider } from 'react-router/dom';
import { ConfirmDialogHost } from '../../ui/modal';
import { ThemeSync } from '../theme/ThemeSync';
import { TraySync } from '../tray/TraySync';
import { UpdateDialog } from '../update/UpdateDialog';
import { WindowPanelSync } from '../window/WindowPanelSync';
import { appRouter } from '../router/router';
import { RoomEventBridge } from './RoomEventBridge';
import { useBootOverlayExit } from './useBootOverlayExit';

/** The root: the routed pages and everything that lives as long as the page. */
export function App() {
  const router = appRouter();
  useBootOverlayExit(router);
  return (
    <>
      <RouterProvider router={router} />
      <ConfirmDialogHost />
      <RoomEventBridge />
      <ThemeSync />
      <UpdateDialog />
      <TraySync />
      <WindowPanelSync />
    </>
  );
}
