import { t } from '../../platform/i18n/i18n';
import { ApiError, ApiErrorCode, NetworkError } from './apiErrors';

const TEXT_BY_CODE: Partial<Record<number, string>> = {
  [ApiErrorCode.PERMISSION_DENIED]: 'serviceErrors.permissionDenied',
  [ApiErrorCode.NOT_FOUND]: 'serviceErrors.notFound',
  [ApiErrorCode.INVALID_ARGUMENT]: 'serviceErrors.invalidArgument',
  [ApiErrorCode.RESOURCE_EXHAUSTED]: 'serviceErrors.tooManyRequests',
  [ApiErrorCode.UNAVAILABLE]: 'serviceErrors.unavailable',
};

/**
 * What a form tells the user about a failed request, in the interface language: the service's own
 * words are English details for the log, never for the screen. `fallback` is the form's own text
 * for a failure the code does not explain.
 */
export function serviceErrorText(error: unknown, fallback: string, action: string): string {
  console.error(`${action} failed`, error instanceof ApiError ? { status: error.status, code: error.code, message: error.serverMessage ?? error.body } : error);
  if (error instanceof NetworkError) return t('serviceErrors.unavailable');
  const key = error instanceof ApiError && error.code !== undefined ? TEXT_BY_CODE[error.code] : undefined;
  return key ? t(key) : fallback;
}
