import { t } from '../platform/i18n/i18n';
import { confirm } from '../ui/modal/confirmDialogStore';
import type { AuthError } from './authErrors';

/** Shows the error in the confirmation dialog with a single button; settles when it is closed. */
export async function showAuthError(error: AuthError): Promise<void> {
  await confirm({
    title: t('authErrors.title'),
    description: error.message,
    confirmLabel: t('authErrors.okButton'),
    showCancel: false,
  });
}
