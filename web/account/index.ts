// The account screens: the guest pages, e-mail verification, the settings dialog and its
// profile, and the account error mapping.

export { LoginPage } from './LoginPage';
export { RegisterPage } from './RegisterPage';
export { PasswordResetPage } from './PasswordResetPage';
export { PASSWORD_CHANGED_NOTICE, type GuestNavigationState } from './navigationState';

export { EmailVerificationModal, type EmailVerificationModalProps } from './EmailVerificationModal';
export { useEmailVerification } from './useEmailVerification';
export { VerificationCodeInput, type VerificationCodeInputProps } from './VerificationCodeInput';

export { SettingsModalOptions, settingsTabs, openSettingsDialog } from './settingsModalOptions';
export { ProfileSettings, PASSWORD_MASK } from './ProfileSettings';
export { InterfaceSettings } from './InterfaceSettings';
export { NotificationSettingsTab } from './NotificationSettingsTab';
export { SettingToggleRow } from '../ui/rows/SettingToggleRow';
export { ChangePasswordDialog, type ChangePasswordDialogProps } from './ChangePasswordDialog';
export { CurrentUserCard } from './CurrentUserCard';
export { updateProfile, type ProfileFields } from './updateProfile';
export { openUrl } from './openUrl';
export { DISPLAY_NAME_MAX_LENGTH, DISPLAY_NAME_MIN_LENGTH, DISPLAY_NAME_PATTERN, displayNameError } from './displayNameRules';
export { userName } from '../data/records/userName';

export {
  AUTH_ERROR_FIELDS,
  AUTH_ERROR_MESSAGE_KEYS,
  makeAuthError,
  sessionEndedError,
  toAuthError,
  type AuthError,
  type AuthErrorKind,
} from './authErrors';
export { showAuthError } from './showAuthError';
