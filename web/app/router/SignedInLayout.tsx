import { Outlet } from 'react-router';
import { EmailVerificationModal } from '../../account/EmailVerificationModal';
import { useSessionStore } from '../../data/session/useSessionStore';
import { ServerRails, UnlockChannelDialogHost } from '../../servers';
import { UserPopoverHost } from '../../users';
import { ModalLayersHost, SettingsModalHost } from '../../ui/modal';
import { useMobilePanelAttribute } from '../../ui/layout/useMobilePanelAttribute';
import { useVoiceChunk } from '../boot/voiceChunk';
import { VoicePartsContext } from '../voiceParts/voiceParts';
import './SignedInLayout.css';

function EmailVerificationGate() {
  const email = useSessionStore((state) => state.me?.email);
  const emailVerified = useSessionStore((state) => state.emailVerified);
  if (!email || emailVerified !== false) return null;
  return <EmailVerificationModal email={email} onSuccess={() => useSessionStore.getState().setEmailVerified(true)} />;
}

/**
 * The frame of the signed-in area: the dialog hosts, the server rails, and the routed page, with
 * the voice parts handed down once their chunk is in. Its tree is the same before and after, so
 * the voice code arriving remounts nothing; without it the frame and text chat still work.
 */
export function AppLayout() {
  useMobilePanelAttribute();
  const voice = useVoiceChunk();
  return (
    <VoicePartsContext.Provider value={voice}>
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
    </VoicePartsContext.Provider>
  );
}
