import { signOut } from '../data/session/signOut';
import type { User } from '../data/records/users';
import { ControlIcon } from '../ui/icons/ControlIcon';
import { Avatar } from '../ui/avatar/Avatar';
import { confirm } from '../ui/modal/confirmDialogStore';
import { userName } from '../data/records/userName';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './SignOutLink.css';

async function askAndSignOut(user: User) {
  const confirmed = await confirm({
    title: i18n.t('accountSettings.signOut.title'),
    description: (
      <span className="SignOutLink-question">
        <span className="SignOutLink-user">
          <Avatar id={user.id} file={user.avatar} name={userName(user)} size={24} />
          {userName(user)}
        </span>
        {i18n.t('accountSettings.signOut.description')}
      </span>
    ),
    confirmLabel: i18n.t('accountSettings.signOut.confirm'),
    cancelLabel: i18n.t('kit.cancel'),
  });
  if (confirmed) await signOut();
}

/** The profile's sign-out, after a question. */
export function SignOutLink({ user }: { user: User }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <button type="button" className="SignOutLink" data-testid="sign-out" onClick={() => void askAndSignOut(user)}>
      <ControlIcon name="logout" />
      {t('accountSettings.signOut.link')}
    </button>
  );
}
