// The front end's start-up, in its fixed order. Translations are initialised when their
// module is evaluated (step 1); everything after runs here, top to bottom.
import '../platform/i18n/i18n';
import { StrictMode, lazy, Suspense } from 'react';
import { createRoot } from 'react-dom/client';
import { isKitGalleryRequested } from '../ui/gallery/isKitGalleryRequested';
import { App } from './boot/App';
import { installEngineLocaleRecording } from '../platform/i18n/engineLocale';
import { installNotificationClickRouting } from './boot/notificationRouting';
import { redirectHomeOnServerRemoval } from './boot/redirectHomeOnServerRemoval';
import { removeBootOverlay } from './bootOverlay';
import { installLeaveCallsOnQuit } from './quit/leaveCallsOnQuit';
import { startRouter } from './router/router';
import { installDeviceChangeRefresh } from '../platform/settings/deviceChangeRefresh';
import { openUserSettingsFile } from '../platform/settings/userSettingsFile';
import { applyTheme } from '../platform/theme/applyTheme';
import { installWindowDragRegions } from '../ui/titlebar/windowDragRegions';
import { showMainWindowAtBoot } from './window/showMainWindowAtBoot';

const root = createRoot(document.getElementById('root')!);

function startApp(): void {
  // Every later reader awaits this same opening.
  void openUserSettingsFile();
  installEngineLocaleRecording();
  installDeviceChangeRefresh();
  installLeaveCallsOnQuit();
  // The first navigation's loaders run from here on, beside the rest of the start-up.
  const router = startRouter();
  redirectHomeOnServerRemoval(router);
  installNotificationClickRouting(router);
  installWindowDragRegions();
  // The window was created hidden; the boot overlay is already painted.
  void showMainWindowAtBoot();
  applyTheme('dark');
  root.render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}

// Development builds only: the interface kit's widgets, in place of the application.
function startKitGallery(): void {
  const KitGallery = lazy(() => import('../ui/gallery/KitGallery').then(({ KitGallery }) => ({ default: KitGallery })));
  installWindowDragRegions();
  void showMainWindowAtBoot();
  applyTheme('dark');
  removeBootOverlay();
  root.render(
    <StrictMode>
      <Suspense>
        <KitGallery />
      </Suspense>
    </StrictMode>,
  );
}

if (import.meta.env.DEV && isKitGalleryRequested()) startKitGallery();
else startApp();
