import { t } from '../platform/i18n/i18n';

export const DISPLAY_NAME_MIN_LENGTH = 4;
export const DISPLAY_NAME_MAX_LENGTH = 32;
/** Unicode letters and digits, space, "_" and "." (lengths in UTF-16 code units). */
export const DISPLAY_NAME_PATTERN = /^[\p{L}\p{N} _.]+$/u;

/** Why a display name cannot be used, or undefined when it can; shared by registration and the profile. */
export function displayNameError(name: string): string | undefined {
  if (name.length < DISPLAY_NAME_MIN_LENGTH) {
    return t('registerPage.errors.displayName.tooShort', { min: DISPLAY_NAME_MIN_LENGTH, count: DISPLAY_NAME_MIN_LENGTH });
  }
  if (name.length > DISPLAY_NAME_MAX_LENGTH) {
    return t('registerPage.errors.displayName.tooLong', { max: DISPLAY_NAME_MAX_LENGTH, count: DISPLAY_NAME_MAX_LENGTH });
  }
  if (!DISPLAY_NAME_PATTERN.test(name)) return t('registerPage.errors.displayName.invalidChars');
  return undefined;
}
