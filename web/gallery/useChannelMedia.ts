import { useCallback, useEffect, useReducer, useRef, useState } from 'react';
import { ApiErrorCode, isApiErrorCode } from '../data/api/apiErrors';
import { onMessageDispatch } from '../data/realtime/messageDispatch';
import { unlockChannelById } from '../servers/locks/channelUnlock';
import { listChannelAttachments } from './mediaApi';
import { initialMediaState, mediaReducer, nextPageBefore, type LoadTag } from './mediaState';

/** The conversation's images, loaded while `active` from the newest on, page by page. */
export function useChannelMedia(channelId: string, active: boolean) {
  const [state, dispatch] = useReducer(mediaReducer, initialMediaState);
  const [reloads, setReloads] = useState(0);
  const generation = useRef(0);

  const load = useCallback(async (tag: LoadTag, beforeMessageId: string | undefined, replace: boolean) => {
    try {
      const page = await listChannelAttachments(tag.channelId, { beforeMessageId });
      dispatch({ type: 'page', ...tag, page, replace });
    } catch (error) {
      if (isApiErrorCode(error, ApiErrorCode.FAILED_PRECONDITION)) {
        dispatch({ type: 'settled', ...tag });
        const unlocked = await unlockChannelById(tag.channelId);
        if (tag.generation !== generation.current) return;
        if (unlocked) setReloads((count) => count + 1);
        else dispatch({ type: 'failed', ...tag });
        return;
      }
      console.error('list_channel_attachments failed', error);
      dispatch({ type: 'failed', ...tag });
    }
  }, []);

  useEffect(() => {
    if (!active || !channelId) return;
    const tag = { channelId, generation: ++generation.current };
    dispatch({ type: 'start', ...tag });
    void load(tag, undefined, true);
  }, [channelId, active, reloads, load]);

  useEffect(() => {
    if (!active || !channelId) return;
    return onMessageDispatch((notice) => dispatch({ type: 'dispatch', notice }));
  }, [channelId, active]);

  const stateRef = useRef(state);
  stateRef.current = state;
  const loadMore = useCallback(() => {
    const current = stateRef.current;
    const before = nextPageBefore(current);
    if (!before || current.generation !== generation.current) return;
    const tag = { channelId: current.channelId, generation: current.generation };
    dispatch({ type: 'loading', ...tag });
    // Marked at once: a second call before the re-render must not ask for the same page.
    stateRef.current = { ...current, inFlight: true };
    void load(tag, before, false);
  }, [load]);
  const retry = useCallback(() => setReloads((count) => count + 1), []);

  return { items: state.items, hasMore: state.hasMore, status: state.status, loadMore, retry };
}
