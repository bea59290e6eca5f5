import { describe, expect, it } from 'vitest';
import { ApiError, NetworkError } from '../data';
import { attachmentCallFailure, attachmentErrorMessage, refusalInReply, toAttachmentError } from './attachmentErrors';
import { i18n } from '../platform/i18n/i18n';
import { PrepareAttachmentError } from './imagePreparation';

const info = (reason: unknown, domain = 'vorn.messaging') => ({ '@type': 'type.googleapis.com/google.rpc.ErrorInfo', domain, reason });

describe('attachment errors', () => {
  it.each([
    ['RESOURCE_EXHAUSTED', 8, [], 'quota_exhausted'],
    ['INVALID_ARGUMENT with UNSUPPORTED_MEDIA_TYPE', 3, [info('UNSUPPORTED_MEDIA_TYPE')], 'unsupported_type'],
    ['INVALID_ARGUMENT with MEDIA_TOO_LARGE', 3, [info('MEDIA_TOO_LARGE')], 'too_large'],
    ['INVALID_ARGUMENT with DIMENSIONS_EXCEEDED', 3, [info('DIMENSIONS_EXCEEDED')], 'dimensions_exceeded'],
    ['INVALID_ARGUMENT with ANIMATION_LIMITS_EXCEEDED', 3, [info('ANIMATION_LIMITS_EXCEEDED')], 'animation_limits_exceeded'],
    ['INVALID_ARGUMENT with MALFORMED_MEDIA after another detail', 3, [{ '@type': 'x' }, info('MALFORMED_MEDIA')], 'decode_failed'],
    ['INVALID_ARGUMENT with a reason of another domain', 3, [info('MEDIA_TOO_LARGE', 'elsewhere')], 'rejected'],
    ['INVALID_ARGUMENT with an unknown reason', 3, [info('SOMETHING_NEW')], 'rejected'],
    ['INVALID_ARGUMENT without details', 3, [], 'rejected'],
    ['FAILED_PRECONDITION', 9, [], 'unavailable'],
    ['PERMISSION_DENIED', 7, [], 'unavailable'],
    ['INTERNAL', 13, [], 'upload_failed'],
  ])('%s', (_name, code, details, expected) => {
    expect(toAttachmentError(code, 'why', details)).toMatchObject({ name: 'AttachmentError', code: expected, message: expected, reason: 'why' });
  });

  it('converts refusals with a code and lets other failures through unchanged', () => {
    const refused = new ApiError(429, JSON.stringify({ code: 8, message: 'slow down', details: [] }));
    expect(attachmentCallFailure(refused)).toMatchObject({ code: 'quota_exhausted', reason: 'slow down' });
    const bare = new ApiError(502, 'Bad Gateway');
    expect(attachmentCallFailure(bare)).toBe(bare);
    const offline = new NetworkError('connection refused');
    expect(attachmentCallFailure(offline)).toBe(offline);
  });

  it.each([
    ['a plain reply', { attachment: {} }, undefined],
    ['a code as text', { code: '3', message: 'bad', details: [info('MEDIA_TOO_LARGE')] }, 'too_large'],
    ['a message alone', { message: 'odd' }, 'upload_failed'],
    ['a code that is no number', { code: 'nope' }, 'upload_failed'],
  ])('reads a 2xx reply with %s', (_name, reply, code) => {
    expect(refusalInReply(reply)?.code).toBe(code);
  });

  it('gives each code its text and every other failure the general upload text', () => {
    expect(attachmentErrorMessage(toAttachmentError(8, undefined))).toBe('Слишком много загрузок. Попробуйте через несколько минут');
    expect(attachmentErrorMessage(new PrepareAttachmentError('too_large'))).toBe('Размер изображения не должен превышать 10 МБ');
    expect(attachmentErrorMessage(new Error('boom'))).toBe('Не удалось загрузить изображение. Попробуйте ещё раз');
  });

  it('speaks the interface language', async () => {
    await i18n.changeLanguage('en');
    try {
      expect(attachmentErrorMessage(new PrepareAttachmentError('too_large'))).toBe('The image must not be larger than 10 MB');
    } finally {
      await i18n.changeLanguage('ru');
    }
  });
});
