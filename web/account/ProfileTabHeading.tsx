import { useSessionStore } from '../data/session/useSessionStore';
import './ProfileTabHeading.css';

/** "Профиль" and the username as it was when the dialog opened. */
export function ProfileTabHeading({ username }: { username?: string }) {
  return (
    <span className="ProfileTabHeading">
      Профиль
      {username && <span className="ProfileTabHeading-username">{username}</span>}
    </span>
  );
}

/** The heading for the user signed in now. */
export function currentProfileHeading() {
  return <ProfileTabHeading username={useSessionStore.getState().me?.username} />;
}
