import type { MessageDispatchNotice } from '../data/realtime/messageDispatch';
import type { GalleryItem, MediaPage } from './mediaApi';

export type MediaStatus = 'idle' | 'loading' | 'ready' | 'error';

/**
 * A gallery's items for one conversation. Every load is tagged with the conversation and the
 * generation it was started in; a new conversation, a re-show or a retry starts a new generation,
 * so an answer to an earlier one never lands in the current gallery.
 */
export interface MediaState {
  channelId: string;
  generation: number;
  items: GalleryItem[];
  hasMore: boolean;
  status: MediaStatus;
  inFlight: boolean;
}

export interface LoadTag {
  channelId: string;
  generation: number;
}

export type MediaAction =
  | ({ type: 'start' } & LoadTag)
  | ({ type: 'loading' } & LoadTag)
  | ({ type: 'page'; page: MediaPage; replace: boolean } & LoadTag)
  | ({ type: 'failed' } & LoadTag)
  /** The load ended without an answer of its own (the unlock dialog takes over). */
  | ({ type: 'settled' } & LoadTag)
  | { type: 'dispatch'; notice: MessageDispatchNotice };

export const initialMediaState: MediaState = { channelId: '', generation: 0, items: [], hasMore: false, status: 'idle', inFlight: false };

const isCurrent = (state: MediaState, tag: LoadTag): boolean => state.channelId === tag.channelId && state.generation === tag.generation;

function applyDispatch(state: MediaState, notice: MessageDispatchNotice): MediaState {
  if (notice.channelId !== state.channelId) return state;
  if (notice.kind === 'deleted') {
    const items = state.items.filter((item) => item.messageId !== notice.messageId);
    return items.length === state.items.length ? state : { ...state, items };
  }
  const { message } = notice;
  if (!message.attachment?.contentType.startsWith('image/')) return state;
  if (state.items.some((item) => item.messageId === message.id)) return state;
  const item: GalleryItem = { attachment: message.attachment, messageId: message.id, authorId: message.author?.id ?? '', createdAt: Number(message.createdAt) };
  return { ...state, items: [item, ...state.items] };
}

export function mediaReducer(state: MediaState, action: MediaAction): MediaState {
  switch (action.type) {
    case 'start':
      return { channelId: action.channelId, generation: action.generation, items: [], hasMore: false, status: 'loading', inFlight: true };
    case 'loading':
      return isCurrent(state, action) ? { ...state, status: 'loading', inFlight: true } : state;
    case 'page': {
      if (!isCurrent(state, action)) return state;
      const items = action.replace ? action.page.items : [...state.items, ...action.page.items];
      return { ...state, items, hasMore: action.page.hasMore, status: 'ready', inFlight: false };
    }
    case 'failed':
      return isCurrent(state, action) ? { ...state, status: 'error', inFlight: false } : state;
    case 'settled':
      return isCurrent(state, action) ? { ...state, inFlight: false } : state;
    case 'dispatch':
      return applyDispatch(state, action.notice);
  }
}

/** The message id to page before, or null when no further page should be asked for now. */
export function nextPageBefore(state: MediaState): string | null {
  if (!state.hasMore || state.inFlight || state.status === 'error') return null;
  return state.items.at(-1)?.messageId || null;
}
