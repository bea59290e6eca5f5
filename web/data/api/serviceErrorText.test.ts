import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiError, NetworkError } from './apiErrors';
import { serviceErrorText } from './serviceErrorText';

const refusal = (status: number, code: number, message: string) => new ApiError(status, JSON.stringify({ code, message, details: [] }));

describe('the text a form shows for a failed request', () => {
  afterEach(() => vi.restoreAllMocks());

  it.each([
    ['a refusal for lack of rights', refusal(403, 7, 'creating channels needs ManageServer'), 'У вас нет прав на это действие'],
    ['a refused value', refusal(400, 3, 'a locked channel needs a password'), 'Сервер не принял введённые данные. Проверьте их и попробуйте ещё раз'],
    ['something gone', refusal(404, 5, 'channel not found'), 'Это больше не существует: обновите страницу'],
    ['a rate limit', refusal(429, 8, 'slow down'), 'Слишком много попыток. Попробуйте через несколько минут'],
    ['a service that is down', refusal(503, 14, 'unavailable'), 'Нет связи с сервером. Попробуйте ещё раз'],
    ['no answer at all', new NetworkError('error sending request: connection refused'), 'Нет связи с сервером. Попробуйте ещё раз'],
    ['a code no text explains', refusal(500, 13, 'boom'), 'the form\'s own text'],
    ['an answer without a code', new ApiError(502, '<html>bad gateway</html>'), 'the form\'s own text'],
  ])('%s: %s', (_case, error, expected) => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(serviceErrorText(error, "the form's own text", 'creating the channel')).toBe(expected);
    // The service's English stays in the log.
    expect(JSON.stringify(log.mock.calls)).toContain('creating the channel failed');
  });
});
