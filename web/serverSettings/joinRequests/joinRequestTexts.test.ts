import { describe, expect, it } from 'vitest';
import { batchOutcome, joinRequestSortFor, pluralRequests } from './joinRequestTexts';
import { toJoinRequest } from './joinRequestsApi';

describe('join request texts', () => {
  it.each([
    [1, '1 заявку'],
    [21, '21 заявку'],
    [11, '11 заявок'],
    [3, '3 заявки'],
    [22, '22 заявки'],
    [12, '12 заявок'],
    [111, '111 заявок'],
    [114, '114 заявок'],
    [0, '0 заявок'],
    [5, '5 заявок'],
  ])('%i is "%s"', (n, text) => {
    expect(pluralRequests(n)).toBe(text);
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
