import { fakeBridge } from '../../platform/testing/fakeBridge';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Res } from '../../platform/bridge/records';
import { ApiError, ApiErrorCode, isApiErrorCode, NetworkError, parseApiErrorBody } from './apiErrors';
import { apiRequest } from './apiRequest';
import { resetSessionExpiredNotice, sessionEndReason, setSessionExpiredHandler } from './sessionExpiry';

const answerWith = (answer: () => unknown) => fakeBridge.handle('api_fetch', answer);
const reply = (status: number, body = '', headers: Res['headers'] = []): Res => ({ status, body, headers });
const failure = (promise: Promise<unknown>) => promise.then(() => undefined, (error: unknown) => error);

let expiries: string[];
beforeEach(() => {
  expiries = [];
  setSessionExpiredHandler((reason) => expiries.push(reason));
  resetSessionExpiredNotice();
});
afterEach(() => fakeBridge.reset());

describe('apiRequest', () => {
  it('fills the absent request fields with null and keeps the caller values', async () => {
    answerWith(() => reply(200, '{"ok":true}'));
    await expect(apiRequest({ method: 'GET', path: '/api/users/@me' })).resolves.toEqual({ ok: true });
    await apiRequest({ method: 'PATCH', path: '/p', headers: [['Content-Type', 'application/json']], body: '{}' });
    expect(fakeBridge.callsOf('api_fetch')).toEqual([
      { req: { method: 'GET', path: '/api/users/@me', headers: null, body: null, timeout_ms: null } },
      { req: { method: 'PATCH', path: '/p', headers: [['Content-Type', 'application/json']], body: '{}', timeout_ms: null } },
    ]);
  });

  it.each([
    ['the exact not_authenticated', 'not_authenticated', Error, 'not_authenticated'],
    ['a send failure', 'request failed: error sending request for url (https://x/)', NetworkError, 'request failed: error sending request for url (https://x/)'],
    ['a marker in capitals', 'REQUEST FAILED: oops', NetworkError, 'REQUEST FAILED: oops'],
    ['a body read failure', 'read body: connection reset by peer', NetworkError, 'read body: connection reset by peer'],
    ['dns', 'dns error: failed to lookup address information', NetworkError, 'dns error: failed to lookup address information'],
    ['a refused connection', 'tcp connect error: Connection refused (os error 111)', NetworkError, 'tcp connect error: Connection refused (os error 111)'],
    ['a timeout', 'operation timed out', NetworkError, 'operation timed out'],
    ['an invalid caller header', 'invalid header name: bad name', Error, 'invalid header name: bad name'],
    ['not_authenticated inside a longer text', 'not_authenticated twice', Error, 'not_authenticated twice'],
  ])('classifies the back end error text of %s', async (_case, text, kind, message) => {
    answerWith(() => {
      throw text;
    });
    const error = await failure(apiRequest({ method: 'GET', path: '/x' }));
    expect(error).toBeInstanceOf(kind);
    expect(error).not.toBeInstanceOf(ApiError);
    if (kind === Error) expect(error).not.toBeInstanceOf(NetworkError);
    expect((error as Error).message).toBe(message);
    expect(expiries).toEqual([]);
  });

  it('passes a failure of the bridge itself through unchanged', async () => {
    const broken = new TypeError('channel closed');
    answerWith(() => {
      throw broken;
    });
    await expect(apiRequest({ method: 'GET', path: '/x' })).rejects.toBe(broken);
  });

  it.each([
    [404, '{"code":"5","error":"not found"}', { code: 5, serverMessage: 'not found', message: 'not found' }],
    [500, '<html>oops</html>', { code: undefined, serverMessage: undefined, details: undefined, message: 'api_error_500' }],
    [403, '{"code":7,"message":"denied","details":[{"reason":"age"}]}', { code: 7, message: 'denied', details: [{ reason: 'age' }] }],
    [302, '', { code: undefined, message: 'api_error_302' }],
    [199, '{}', { message: 'api_error_199' }],
  ])('fails status %i with an ApiError', async (status, body, fields) => {
    const headers: Res['headers'] = [['content-type', 'application/json']];
    answerWith(() => reply(status, body, headers));
    const error = await failure(apiRequest({ method: 'GET', path: '/x' }));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ name: 'ApiError', status, body, headers, ...fields });
    expect(expiries).toEqual([]);
  });

  it('answers the reply record for an empty 2xx body and fails on a 2xx body that is not JSON', async () => {
    answerWith(() => reply(204));
    await expect(apiRequest({ method: 'DELETE', path: '/x' })).resolves.toEqual(reply(204));
    answerWith(() => reply(200, '<html>proxy</html>', [['content-type', 'text/html']]));
    const error = await failure(apiRequest({ method: 'GET', path: '/api/users/@me' }));
    expect(error).toBeInstanceOf(ApiError);
    expect(error).toMatchObject({ status: 200, body: '<html>proxy</html>', headers: [['content-type', 'text/html']] });
    expect((error as Error).message).toMatch(/^GET \/api\/users\/@me answered 200 with a body that is not JSON \(.+\)$/);
    expect(expiries).toEqual([]);
  });

  it('raises the session notice once for a burst of 401 replies, before the caller sees the error', async () => {
    answerWith(() => reply(401, '{"code":16,"error":{"id":"session_revoked"}}'));
    let callerSawError = false;
    let noticeCameFirst = false;
    setSessionExpiredHandler((reason) => {
      expiries.push(reason);
      noticeCameFirst = !callerSawError;
    });
    const request = () => failure(apiRequest({ method: 'GET', path: '/x' })).finally(() => (callerSawError = true));
    const errors = await Promise.all([request(), request(), request()]);
    expect(errors.every((error) => error instanceof ApiError && error.status === 401)).toBe(true);
    expect(expiries).toEqual(['revoked']);
    expect(noticeCameFirst).toBe(true);

    resetSessionExpiredNotice();
    answerWith(() => reply(401));
    await failure(apiRequest({ method: 'GET', path: '/x' }));
    expect(expiries).toEqual(['revoked', 'expired']);
  });

  it('uses the notice up on a 401 that comes before any handler is installed', async () => {
    vi.resetModules();
    const fresh = await import('./sessionExpiry');
    fresh.notifySessionExpired('expired');
    const handler = vi.fn();
    fresh.setSessionExpiredHandler(handler);
    fresh.notifySessionExpired('expired');
    expect(handler).not.toHaveBeenCalled();
    fresh.resetSessionExpiredNotice();
    fresh.notifySessionExpired('revoked');
    expect(handler).toHaveBeenCalledExactlyOnceWith('revoked');
  });
});

describe('parseApiErrorBody', () => {
  it.each([
    ['{"code":"abc"}', {}],
    ['{"code":"   "}', {}],
    ['{"code":" 7 "}', { code: 7 }],
    ['{"code":7.5}', { code: 7.5 }],
    ['{"code":null,"error":"","message":"from message"}', {}],
    ['{"error":{"id":"x"},"message":"from message"}', {}],
    ['{"error":null,"message":"from message"}', { serverMessage: 'from message' }],
    ['{"details":{"a":1}}', {}],
    ['null', {}],
    ['[1]', {}],
    ['', {}],
  ])('%s', (body, expected) => {
    const parsed = parseApiErrorBody(body);
    expect(Object.fromEntries(Object.entries(parsed).filter(([, value]) => value !== undefined))).toEqual(expected);
  });
});

describe('sessionEndReason', () => {
  it.each([
    ['', 'expired'],
    ['not json', 'expired'],
    ['{"error":{"id":"session_revoked"}}', 'revoked'],
    ['{"error":{"reason":"Signed in on Another Device"}}', 'revoked'],
    ['{"error":{"id":"x","reason":"you were logged out elsewhere"}}', 'revoked'],
    ['{"error":{"id":"session_inactive","reason":"expired"}}', 'expired'],
    ['{"error":"revoked"}', 'expired'],
  ])('%s gives %s', (body, reason) => {
    expect(sessionEndReason(body)).toBe(reason);
  });
});

describe('isApiErrorCode', () => {
  it('is true only for an ApiError carrying that code', () => {
    const notFound = new ApiError(404, '{"code":5}');
    expect(isApiErrorCode(notFound, ApiErrorCode.NOT_FOUND)).toBe(true);
    expect(isApiErrorCode(notFound, ApiErrorCode.PERMISSION_DENIED)).toBe(false);
    for (const other of [new NetworkError('timed out'), new Error('5'), { code: 5 }, undefined]) {
      expect(Object.values(ApiErrorCode).some((code) => isApiErrorCode(other, code))).toBe(false);
    }
  });
});
