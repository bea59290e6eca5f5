import { useCallback, useState } from 'react';
import { useTranslation } from 'react-i18next';
import type { User } from '../data/records/users';
import { useSessionStore } from '../data/session/useSessionStore';
import { i18n } from '../platform/i18n/i18n';
import { AvatarUploader } from '../ui/avatar/AvatarUploader';
import { TextField } from '../ui/fields/TextField';
import { Divider } from '../ui/rows/Divider';
import { Toast } from '../ui/toast/Toast';
import { ChangePasswordDialog } from './ChangePasswordDialog';
import { DISPLAY_NAME_MAX_LENGTH } from './displayNameRules';
import { SignOutLink } from './SignOutLink';
import { updateProfile } from './updateProfile';
import { useDisplayNameEditor } from './useDisplayNameEditor';
import './ProfileSettings.css';

/** What stands for the password, which is never shown. */
export const PASSWORD_MASK = '**********';

/** The settings dialog's profile tab. */
export function ProfileSettings() {
  const me = useSessionStore((state) => state.me);
  return me ? <SignedInProfile me={me} /> : null;
}

function useShownFlag() {
  const [shown, setShown] = useState(false);
  const hide = useCallback(() => setShown(false), []);
  return [shown, setShown, hide] as const;
}

function SignedInProfile({ me }: { me: User }) {
  const { t } = useTranslation(undefined, { i18n });
  const name = useDisplayNameEditor(me.displayName ?? '');
  const [avatarSaved, setAvatarSaved, hideAvatarSaved] = useShownFlag();
  const [avatarError, setAvatarError] = useState<string | null>(null);
  const hideAvatarError = useCallback(() => setAvatarError(null), []);
  const [passwordDialogOpen, setPasswordDialogOpen] = useState(false);
  const [passwordChanged, setPasswordChanged, hidePasswordChanged] = useShownFlag();

  const changeAvatar = (dataUrl: string) => {
    setAvatarError(null);
    setAvatarSaved(false);
    void updateProfile({ avatar: dataUrl }, () => setAvatarSaved(true), setAvatarError);
  };

  return (
    <div className="ProfileSettings" data-testid="profile-settings">
      <div className="ProfileSettings-signOut">
        <SignOutLink user={me} />
      </div>
      <section className="ProfileSettings-section">
        <h3 className="ProfileSettings-heading">{t('accountSettings.profile.heading')}</h3>
        <div className="ProfileSettings-identity">
          <AvatarUploader
            userId={me.id}
            value={me.avatar}
            label={t('controls.changeAvatar')}
            onChange={changeAvatar}
          />
          <div className="ProfileSettings-name">
            <TextField
              name="displayName"
              aria-label={t('registerPage.displayNameLabel')}
              placeholder={t('accountSettings.profile.namePlaceholder')}
              maxLength={DISPLAY_NAME_MAX_LENGTH}
              value={name.displayName}
              onChange={(event) => name.change(event.target.value)}
              errorMessage={name.error}
            />
          </div>
        </div>
      </section>
      <Divider />
      <div className="ProfileSettings-row">
        <span className="ProfileSettings-label">{t('profileSettings.emailLabel')}</span>
        <span className="ProfileSettings-value">{me.email}</span>
      </div>
      <div className="ProfileSettings-row">
        <span className="ProfileSettings-label">{t('profileSettings.passwordLabel')}</span>
        <button
          type="button"
          className="ProfileSettings-change"
          data-testid="change-password-open"
          onClick={() => setPasswordDialogOpen(true)}
        >
          {t('profileSettings.changePasswordButton')}
        </button>
        <span className="ProfileSettings-value">{PASSWORD_MASK}</span>
      </div>
      <ChangePasswordDialog
        open={passwordDialogOpen}
        email={me.email ?? ''}
        onClose={() => setPasswordDialogOpen(false)}
        onChanged={() => {
          setPasswordDialogOpen(false);
          setPasswordChanged(true);
        }}
      />
      <Toast open={passwordChanged} variant="success" message={t('changePassword.successToast')} onClose={hidePasswordChanged} />
      <Toast open={avatarSaved} variant="success" message={t('accountSettings.profile.avatarSaved')} onClose={hideAvatarSaved} />
      <Toast open={avatarError !== null} variant="error" message={avatarError} onClose={hideAvatarError} />
      <Toast open={name.savedVisible} variant="success" message={t('accountSettings.profile.nameSaved')} onClose={name.hideSaved} />
    </div>
  );
}
