import { ApiError, ApiErrorCode } from '../data/api/apiErrors';
import { t } from '../platform/i18n/i18n';

// What a failed moderation request means to the user.

// The service's own words go to the log (the caller logs every failure); the user reads ours.

export const onlyOnServerText = () => t('moderation.onlyOnServer');
export const moveUnsupportedText = () => t('moderation.moveUnsupported');
export const voiceUnavailableTitle = () => t('moderation.voiceUnavailable');

const codeOf = (error: unknown) => (error instanceof ApiError ? error.code : undefined);

export type FailureOutcome = { kind: 'retry'; description: string } | { kind: 'toast'; message: string } | { kind: 'unsupported' };

/** A failed everyone-mute: UNAVAILABLE asks to retry, a refusal says so, anything else says it failed. */
export function muteFailure(error: unknown): FailureOutcome {
  switch (codeOf(error)) {
    case ApiErrorCode.UNAVAILABLE:
      return { kind: 'retry', description: t('moderation.muteUnavailable') };
    case ApiErrorCode.PERMISSION_DENIED:
      return { kind: 'toast', message: t('moderation.muteDenied') };
    default:
      return { kind: 'toast', message: t('moderation.muteFailed') };
  }
}

/** A failed move, by the service's code. */
export function moveFailure(error: unknown): FailureOutcome {
  switch (codeOf(error)) {
    case ApiErrorCode.UNIMPLEMENTED:
      return { kind: 'unsupported' };
    case ApiErrorCode.UNAVAILABLE:
      return { kind: 'retry', description: t('moderation.moveUnavailable') };
    case ApiErrorCode.FAILED_PRECONDITION:
      return { kind: 'toast', message: t('moderation.notInVoice') };
    case ApiErrorCode.PERMISSION_DENIED:
      return { kind: 'toast', message: t('moderation.moveDenied') };
    default:
      return { kind: 'toast', message: t('moderation.moveFailed') };
  }
}
