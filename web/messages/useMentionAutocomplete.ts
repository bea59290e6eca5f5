import { useCallback, useEffect, useMemo, useRef, useState, type KeyboardEvent, type RefObject } from 'react';
import type { User } from '../data';
import { everyoneMentionHtml, mentionHtml } from '../messageFormat';
import { resolveMentionUsers, useCanMentionEveryone, useMentionItems } from './mentionCandidates';
import { caretRect, filterMentionCandidates, insertMentionAtCaret, mentionQueryAtCaret, type MentionCandidate } from './mentionQuery';

export interface MentionController {
  open: boolean;
  items: MentionCandidate[];
  activeIndex: number;
  anchorRect: DOMRect | null;
  setActiveIndex: (index: number) => void;
  pick: (item: MentionCandidate) => void;
  refresh: () => void;
  close: () => void;
  /** Whether the popup took the key. */
  handleKeyDown: (event: KeyboardEvent) => boolean;
  resolveUsers: (userIds: readonly string[]) => User[];
  canMentionEveryone: boolean;
}

interface MentionAutocompleteOptions {
  boxRef: RefObject<HTMLElement | null>;
  serverId: string | undefined;
  channelId: string | undefined;
  selfId: string | null | undefined;
  disabled?: boolean;
}

const sameSpot = (a: DOMRect | null, b: DOMRect) => !!a && a.top === b.top && a.left === b.left;

/** The "@" popup of an editor: who matches the query at the caret, and the keys that choose. */
export function useMentionAutocomplete({ boxRef, serverId, channelId, selfId, disabled = false }: MentionAutocompleteOptions): MentionController {
  const allItems = useMentionItems(serverId, channelId, selfId);
  const canMentionEveryone = useCanMentionEveryone(serverId, selfId);
  const [query, setQuery] = useState<string | null>(null);
  const [activeIndex, setActiveIndex] = useState(0);
  const [anchorRect, setAnchorRect] = useState<DOMRect | null>(null);
  // Escape keeps the popup closed for the query it was pressed on.
  const dismissed = useRef<string | null>(null);

  const items = useMemo(() => (query === null ? [] : filterMentionCandidates(allItems, query)), [allItems, query]);
  const open = !disabled && query !== null && items.length > 0;

  useEffect(() => setActiveIndex(0), [query]);

  const close = useCallback(() => setQuery(null), []);

  const refresh = useCallback(() => {
    const editor = boxRef.current;
    if (disabled || !editor) return setQuery(null);
    const next = mentionQueryAtCaret(editor);
    if (next !== null && next === dismissed.current) return setQuery(null);
    dismissed.current = null;
    setQuery(next);
    if (next !== null) {
      const rect = caretRect(editor);
      setAnchorRect((previous) => (sameSpot(previous, rect) ? previous : rect));
    }
  }, [boxRef, disabled]);

  const pick = useCallback(
    (item: MentionCandidate) => {
      const editor = boxRef.current;
      if (!editor || query === null) return;
      if (mentionQueryAtCaret(editor) !== query) return setQuery(null);
      dismissed.current = null;
      const chip = item.everyone ? everyoneMentionHtml() : mentionHtml(item.id, item.displayName || item.username);
      insertMentionAtCaret(editor, query.length, chip);
      setQuery(null);
    },
    [boxRef, query],
  );

  const handleKeyDown = useCallback(
    (event: KeyboardEvent): boolean => {
      if (!open || event.nativeEvent.isComposing) return false;
      switch (event.key) {
        case 'ArrowDown':
          event.preventDefault();
          setActiveIndex((index) => (index + 1) % items.length);
          return true;
        case 'ArrowUp':
          event.preventDefault();
          setActiveIndex((index) => (index - 1 + items.length) % items.length);
          return true;
        case 'Enter':
        case 'Tab':
          event.preventDefault();
          pick(items[activeIndex] ?? items[0]);
          return true;
        case 'Escape':
          event.preventDefault();
          // An enclosing dialog stays open.
          event.stopPropagation();
          event.nativeEvent.stopImmediatePropagation();
          dismissed.current = query;
          setQuery(null);
          return true;
        case ' ':
          setQuery(null);
          return false;
        default:
          return false;
      }
    },
    [open, items, activeIndex, pick, query],
  );

  // The popup follows its caret through scrolling, resizing and the editor's growth.
  useEffect(() => {
    const editor = boxRef.current;
    if (!open || !editor) return;
    let frame = 0;
    const follow = () => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        const rect = caretRect(editor);
        setAnchorRect((previous) => (sameSpot(previous, rect) ? previous : rect));
      });
    };
    window.addEventListener('scroll', follow, true);
    window.addEventListener('resize', follow);
    const observer = new ResizeObserver(follow);
    observer.observe(editor);
    return () => {
      window.removeEventListener('scroll', follow, true);
      window.removeEventListener('resize', follow);
      observer.disconnect();
      cancelAnimationFrame(frame);
    };
  }, [open, boxRef]);

  const resolveUsers = useCallback((userIds: readonly string[]) => resolveMentionUsers(allItems, userIds), [allItems]);

  return { open, items, activeIndex, anchorRect, setActiveIndex, pick, refresh, close, handleKeyDown, resolveUsers, canMentionEveryone };
}
