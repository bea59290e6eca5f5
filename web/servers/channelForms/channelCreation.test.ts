import { beforeEach, describe, expect, test, vi } from 'vitest';
import { apiRequest } from '../../data/api/apiRequest';
import { useChannelsStore, type ServerChannel } from '../../data/stores/useChannelsStore';
import { createRoom } from './channelCreation';

vi.mock('../../data/api/apiRequest', () => ({ apiRequest: vi.fn() }));

const lobby: ServerChannel = { id: 'c1', server_id: 's1', name: 'lobby', children: [{ id: 'r1', parent_id: 'c1', name: 'old' }] };
const created: ServerChannel = { id: 'r2', parent_id: 'c1', name: 'new' };

describe('createRoom', () => {
  beforeEach(() => vi.mocked(apiRequest).mockResolvedValue(created));

  test.each([
    ['the reply comes first', lobby.children ?? []],
    ['a list taken again on the change notice already holds the room', [...(lobby.children ?? []), created]],
  ])('the room is listed once under its parent, at the end, when %s', async (_, heldRooms) => {
    useChannelsStore.getState().replaceAll([{ ...lobby, children: heldRooms }]);
    await createRoom('s1', 'c1', 'new');
    expect(useChannelsStore.getState().getById('c1')?.children?.map((room) => room.id)).toEqual(['r1', 'r2']);
  });
});
