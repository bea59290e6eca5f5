import { describe, expect, it } from 'vitest';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { allCollapsed, collapsibleIds } from './channelCollapse';

const channels: ServerChannel[] = [
  { id: '1', children: [{ id: '11' }, { id: '12' }] },
  { id: '2', type: 4 },
  { id: '5', type: 5 },
  { id: '6', children: 'broken' as unknown as ServerChannel[] },
];

describe('collapse all channels', () => {
  it('folds every channel but group voice, with its rooms', () => {
    expect(collapsibleIds(channels)).toEqual(['1', '11', '12', '2', '6']);
    expect(collapsibleIds([{ id: '5', type: 5 }])).toEqual([]);
  });

  it.each([
    ['all folded: expands', { 1: true, 11: true, 12: true, 2: true, 6: true }, true],
    ['one still open: collapses', { 1: true, 11: true, 2: true, 6: true }, false],
    ['none folded: collapses', {}, false],
  ])('%s', (_case, collapsed, expected) => expect(allCollapsed(collapsibleIds(channels), collapsed)).toBe(expected));

  it('never counts an empty list as folded', () => expect(allCollapsed([], {})).toBe(false));
});
