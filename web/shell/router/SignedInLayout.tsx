import { Outlet } from 'react-router';
import { CurrentUserCard } from '../../account/CurrentUserCard';
import { EmailVerificationModal } from '../../account/EmailVerificationModal';
import { openSettingsDialog } from '../../account/settingsModalOptions';
import { useSessionStore } from '../../data/session/useSessionStore';
import { ServerRails, UnlockChannelDialogHost } from '../../servers';
import { IconButton } from '../../ui/buttons';
import { UserPopoverHost } from '../../users';
import { ModalLayersHost, SettingsModalHost } from '../../ui/modal';
import { ZeroState } from '../../ui/placeholders';
import { LeftPanel } from '../layout/LeftPanel';
import { MainPanel } from '../layout/MainPanel';
import { useMobilePanelAttribute } from '../layout/useMobilePanelAttribute';
import './SignedInLayout.css';

function EmailVerificationGate() {
  const email = useSessionStore((state) => state.me?.email);
  const emailVerified = useSessionStore((state) => state.emailVerified);
  if (!email || emailVerified !== false) return null;
  return <EmailVerificationModal email={email} onSuccess={() => useSessionStore.getState().setEmailVerified(true)} />;
}

/** The frame of the signed-in area: the dialog hosts, the server rails, and the routed page. */
export function AppLayout() {
  useMobilePanelAttribute();
  return (
    <div className="AppLayout">
      <ModalLayersHost />
      <SettingsModalHost />
      <UnlockChannelDialogHost />
      <EmailVerificationGate />
      <UserPopoverHost />
      <ServerRails />
      <div className="AppLayout-content" data-mobile-wrapper="">
        <Outlet />
      </div>
    </div>
  );
}

/** The pages of the signed-in area that are not built yet: the user's card with the settings, and an empty page. */
export function PageToCome() {
  return (
    <>
      <LeftPanel
        footer={<CurrentUserCard buttonSlot={<IconButton iconName="settings" isControl aria-label="Настройки" onClick={openSettingsDialog} />} />}
      />
      <MainPanel>
        <ZeroState title="Здесь пока ничего нет" subtitle="Эта страница появится в следующих версиях" />
      </MainPanel>
    </>
  );
}
