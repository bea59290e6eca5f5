import type { User } from '../data/records/users';
import { Avatar } from '../ui/avatar/Avatar';
import { Button } from '../ui/buttons/Button';
import { Spinner } from '../ui/loaders/Spinner';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './serverSettings.css';

// The small states and cells every server settings screen shares.

export function SettingsLoading() {
  return (
    <div className="SettingsState">
      <Spinner />
    </div>
  );
}

export function SettingsError({ message, onRetry }: { message: string; onRetry: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="SettingsState">
      <p>{message}</p>
      <Button variant="outlined" size="md" onClick={onRetry}>
        {t('serverSettings.retry')}
      </Button>
    </div>
  );
}

export function SettingsEmpty({ message }: { message: string }) {
  return <p className="SettingsState SettingsState-empty">{message}</p>;
}

export function UserCell({ user }: { user: User }) {
  const name = user.displayName || user.username || '';
  return (
    <span className="UserCell">
      <Avatar id={user.id} file={user.avatar} size={32} name={name} />
      <span className="UserCell-name">{name}</span>
    </span>
  );
}
