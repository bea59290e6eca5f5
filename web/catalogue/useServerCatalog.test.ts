import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { useServersStore } from '../data/stores/useServersStore';
import { fakeBridge } from '../platform/testing/fakeBridge';
import { holdApi, settle } from '../servers/testing/heldApi';
import { useServerCatalog } from './useServerCatalog';

const servers = (from: number, count: number) => Array.from({ length: count }, (_, i) => ({ id: String(from + i), name: `S${from + i}` }));
const search = (query: string) => `/api/v1/servers?${query}`;

describe('useServerCatalog', () => {
  beforeEach(() => fakeBridge.reset());
  afterEach(() => useServersStore.getState().clear());

  it('shows 12 of 13, then the 13th on "more", and asks nothing more while a page loads', async () => {
    const api = holdApi();
    const { result } = renderHook(() => useServerCatalog('', undefined));
    await act(async () => {
      api.take(search('page_size=12&offset=0')).answer(200, { servers: servers(1, 12), total_count: 13 });
      await settle();
    });
    expect(result.current).toMatchObject({ loading: false, total: 13, hasMore: true });
    expect(result.current.ids).toHaveLength(12);
    act(() => {
      result.current.loadMore();
      result.current.loadMore();
    });
    expect(result.current.loadingMore).toBe(true);
    await act(async () => {
      api.take(search('page_size=12&offset=12')).answer(200, { servers: servers(13, 1), total_count: 13 });
      await settle();
    });
    expect(api.held).toHaveLength(0);
    expect(result.current).toMatchObject({ loadingMore: false, hasMore: false });
    expect(result.current.ids).toHaveLength(13);
  });

  it('drops the reply of a search overtaken by a new tag', async () => {
    const api = holdApi();
    const { result, rerender } = renderHook(({ tag }: { tag?: string }) => useServerCatalog('abc', tag), { initialProps: {} });
    rerender({ tag: 'cs' });
    await act(async () => {
      api.take(search('query=abc&tags=cs&page_size=12&offset=0')).answer(200, { servers: servers(7, 1), total_count: 1 });
      api.take(search('query=abc&page_size=12&offset=0')).answer(200, { servers: servers(1, 3), total_count: 3 });
      await settle();
    });
    expect(result.current.ids).toEqual(['7']);
    expect(result.current.total).toBe(1);
  });

  it('turns a failed further page into the error, and a reload starts at the first page', async () => {
    const api = holdApi();
    const { result } = renderHook(() => useServerCatalog('', undefined));
    await act(async () => {
      api.take(search('page_size=12&offset=0')).answer(200, { servers: servers(1, 12), total_count: 20 });
      await settle();
    });
    act(() => result.current.loadMore());
    await act(async () => {
      api.take(search('page_size=12&offset=12')).answer(500, { code: 13, message: 'boom' });
      await settle();
    });
    expect(result.current).toMatchObject({ error: true, loadingMore: false });
    act(() => result.current.reload());
    expect(result.current).toMatchObject({ error: false, loading: true });
    expect(() => api.take(search('page_size=12&offset=0'))).not.toThrow();
  });
});
