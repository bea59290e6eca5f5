// The code of a microphone or publishing failure, as the voice error toast shows it.

const MEDIA_DEVICE_CODES: Readonly<Record<string, string>> = {
  NotAllowedError: 'PermissionDenied',
  PermissionDeniedError: 'PermissionDenied',
  NotFoundError: 'NotFound',
  DevicesNotFoundError: 'NotFound',
  NotReadableError: 'DeviceInUse',
  TrackStartError: 'DeviceInUse',
};

export function voiceErrorCode(error: unknown): string {
  const { name, constraint, status, message } = (error ?? {}) as { name?: unknown; constraint?: unknown; status?: unknown; message?: unknown };
  if (name === 'OverconstrainedError') return constraint === 'deviceId' ? 'OverconstrainedDevice' : 'OverconstrainedFormat';
  if (name === 'PublishTrackError') return status === 403 ? 'PublishForbidden' : 'PublishFailed';
  if (typeof name === 'string' && MEDIA_DEVICE_CODES[name]) return MEDIA_DEVICE_CODES[name];
  if (typeof message === 'string' && message) return message;
  return String(error);
}
