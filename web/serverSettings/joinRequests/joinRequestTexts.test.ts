import { afterEach, describe, expect, it } from 'vitest';
import { i18n } from '../../platform/i18n/i18n';
import { batchOutcome, batchQuestionTitle, joinRequestSortFor } from './joinRequestTexts';
import { toJoinRequest } from './joinRequestsApi';

describe('join request texts', () => {
  afterEach(() => i18n.changeLanguage('ru'));

  it.each([
    [1, 'Принять 1 заявку?', 'Approve 1 request?'],
    [21, 'Принять 21 заявку?', 'Approve 21 requests?'],
    [11, 'Принять 11 заявок?', 'Approve 11 requests?'],
    [3, 'Принять 3 заявки?', 'Approve 3 requests?'],
    [22, 'Принять 22 заявки?', 'Approve 22 requests?'],
    [12, 'Принять 12 заявок?', 'Approve 12 requests?'],
    [111, 'Принять 111 заявок?', 'Approve 111 requests?'],
    [114, 'Принять 114 заявок?', 'Approve 114 requests?'],
    [0, 'Принять 0 заявок?', 'Approve 0 requests?'],
    [5, 'Принять 5 заявок?', 'Approve 5 requests?'],
  ])('the question for %i requests reads "%s" and "%s"', async (n, russian, english) => {
    expect(batchQuestionTitle(true, n)).toBe(russian);
    await i18n.changeLanguage('en');
    expect(batchQuestionTitle(true, n)).toBe(english);
  });

  it.each([
    [true, { processed: 0, failed: 2 }, { variant: 'error', message: 'Упс… что-то пошло не так, повтори позже' }],
    [false, { processed: 0, failed: 0 }, { variant: 'success', message: 'Отклонено заявок: 0' }],
    [true, { processed: 3, failed: 1 }, { variant: 'success', message: 'Принято заявок: 3' }],
  ] as const)('a batch (approve %s) answered %j shows %j', (approve, answer, toast) => {
    expect(batchOutcome(approve, answer)).toEqual(toast);
  });

  it.each([
    [{ key: 'user', dir: 'asc' }, 'JOIN_REQUEST_SORT_USERNAME_ASC'],
    [{ key: 'user', dir: 'desc' }, 'JOIN_REQUEST_SORT_USERNAME_DESC'],
    [{ key: 'date', dir: 'asc' }, 'JOIN_REQUEST_SORT_CREATED_AT_ASC'],
    [{ key: 'date', dir: 'desc' }, 'JOIN_REQUEST_SORT_CREATED_AT_DESC'],
    [undefined, 'JOIN_REQUEST_SORT_CREATED_AT_DESC'],
  ] as const)('the table sort %j asks for %s', (sort, order) => {
    expect(joinRequestSortFor(sort)).toBe(order);
  });

  it('reads a request in either spelling, missing texts empty', () => {
    expect(toJoinRequest({ id: '7', serverId: '3', user: { id: '9', username: 'bob' }, createdAt: '2026-01-01T00:00:00Z' })).toMatchObject({
      id: '7',
      serverId: '3',
      user: { id: '9', username: 'bob' },
      createdAt: '2026-01-01T00:00:00Z',
    });
    expect(toJoinRequest({ id: '8', server_id: '4', created_at: 'x' })).toMatchObject({ serverId: '4', createdAt: 'x', user: { id: '0', username: '' } });
    expect(toJoinRequest(null)).toMatchObject({ id: '', serverId: '', createdAt: '' });
  });
});
