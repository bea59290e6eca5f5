import { signOut } from '../data/session/signOut';
import type { User } from '../data/records/users';
import { ControlIcon } from '../ui/icons/ControlIcon';
import { Avatar } from '../ui/avatar/Avatar';
import { confirm } from '../ui/modal/confirmDialogStore';
import { userName } from '../data/records/userName';
import './SignOutLink.css';

async function askAndSignOut(user: User) {
  const confirmed = await confirm({
    title: 'Выйти из аккаунта?',
    description: (
      <span className="SignOutLink-question">
        <span className="SignOutLink-user">
          <Avatar id={user.id} file={user.avatar} name={userName(user)} size={24} />
          {userName(user)}
        </span>
        После выхода нужно будет заново ввести логин и пароль
      </span>
    ),
    confirmLabel: 'Выйти',
    cancelLabel: 'Отмена',
  });
  if (confirmed) await signOut();
}

/** The profile's sign-out, after a question. */
export function SignOutLink({ user }: { user: User }) {
  return (
    <button type="button" className="SignOutLink" data-testid="sign-out" onClick={() => void askAndSignOut(user)}>
      <ControlIcon name="logout" />
      Выйти
    </button>
  );
}
