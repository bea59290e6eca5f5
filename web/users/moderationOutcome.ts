import { ApiError, ApiErrorCode } from '../data/api/apiErrors';

// What a failed moderation request means to the user.

export const ONLY_ON_SERVER = 'Действие доступно только на сервере';
export const MOVE_UNSUPPORTED = 'Перенос участников пока недоступен на этом голосовом сервере';
export const VOICE_UNAVAILABLE_TITLE = 'Голосовой сервис недоступен';
export const MUTE_UNAVAILABLE = 'Не удалось применить настройку в голосовом канале. Состояние участника сейчас неизвестно — попробуйте ещё раз.';
export const MOVE_UNAVAILABLE = 'Не удалось прочитать состав голосовых каналов, участник остался на месте — попробуйте ещё раз.';
const NOT_IN_VOICE = 'Участник не подключён к голосовому чату — переместить его некуда';
const MOVE_DENIED = 'Недостаточно прав, чтобы переместить этого участника, либо канал вне вашей области';

const codeOf = (error: unknown) => (error instanceof ApiError ? error.code : undefined);
const messageOf = (error: unknown) => (error instanceof Error ? error.message : String(error));

export type FailureOutcome = { kind: 'retry'; description: string } | { kind: 'toast'; message: string } | { kind: 'unsupported' };

/** A failed everyone-mute: UNAVAILABLE asks to retry, anything else shows the error's message. */
export function muteFailure(error: unknown): FailureOutcome {
  if (codeOf(error) === ApiErrorCode.UNAVAILABLE) return { kind: 'retry', description: MUTE_UNAVAILABLE };
  return { kind: 'toast', message: messageOf(error) };
}

/** A failed move, by the service's code; a refusal without the service's own words gets ours. */
export function moveFailure(error: unknown): FailureOutcome {
  switch (codeOf(error)) {
    case ApiErrorCode.UNIMPLEMENTED:
      return { kind: 'unsupported' };
    case ApiErrorCode.UNAVAILABLE:
      return { kind: 'retry', description: MOVE_UNAVAILABLE };
    case ApiErrorCode.FAILED_PRECONDITION:
      return { kind: 'toast', message: NOT_IN_VOICE };
    case ApiErrorCode.PERMISSION_DENIED:
      return { kind: 'toast', message: (error as ApiError).serverMessage ?? MOVE_DENIED };
    default:
      return { kind: 'toast', message: (error instanceof ApiError && error.serverMessage) || messageOf(error) };
  }
}
