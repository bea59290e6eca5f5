import { useSessionStore } from '../data/session/useSessionStore';
import { RichTranslation } from '../platform/i18n/RichTranslation';
import './ProfileTabHeading.css';

/** The profile tab's name and the username as it was when the dialog opened. */
export function ProfileTabHeading({ username }: { username?: string }) {
  return (
    <span className="ProfileTabHeading">
      <RichTranslation i18nKey="settingsDialog.profile" />
      {username && <span className="ProfileTabHeading-username">{username}</span>}
    </span>
  );
}

/** The heading for the user signed in now. */
export function currentProfileHeading() {
  return <ProfileTabHeading username={useSessionStore.getState().me?.username} />;
}
