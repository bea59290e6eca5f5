import { CurrentUserCard } from '../../account/CurrentUserCard';
import { EmailVerificationModal } from '../../account/EmailVerificationModal';
import { openSettingsDialog } from '../../account/settingsModalOptions';
import { useSessionStore } from '../../data/session/useSessionStore';
import { IconButton } from '../../ui/buttons';
import { ModalLayersHost, SettingsModalHost } from '../../ui/modal';
import { ZeroState } from '../../ui/placeholders';
import { LeftPanel } from '../layout/LeftPanel';
import { MainPanel } from '../layout/MainPanel';
import { useMobilePanelAttribute } from '../layout/useMobilePanelAttribute';
import { WindowFrame } from '../titlebar/WindowFrame';
import './SignedInLayout.css';

function EmailVerificationGate() {
  const email = useSessionStore((state) => state.me?.email);
  const emailVerified = useSessionStore((state) => state.emailVerified);
  if (!email || emailVerified !== false) return null;
  return <EmailVerificationModal email={email} onSuccess={() => useSessionStore.getState().setEmailVerified(true)} />;
}

/**
 * The frame of the signed-in area until its servers, conversations and catalogue exist:
 * the dialog hosts, the title bar, the user's card with the settings, and an empty page.
 */
export function SignedInLayout() {
  useMobilePanelAttribute();
  return (
    <WindowFrame>
      <ModalLayersHost />
      <SettingsModalHost />
      <EmailVerificationGate />
      <div className="SignedInLayout-columns">
        <LeftPanel
          footer={
            <CurrentUserCard
              buttonSlot={<IconButton iconName="settings" isControl aria-label="Настройки" onClick={openSettingsDialog} />}
            />
          }
        />
        <MainPanel>
          <ZeroState title="Здесь пока ничего нет" subtitle="Серверы и переписки появятся в следующих версиях" />
        </MainPanel>
      </div>
    </WindowFrame>
  );
}
