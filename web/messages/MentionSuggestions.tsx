import { useLayoutEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { Avatar, Portal } from '../ui';
import { FLOATING_Z } from '../ui/placement/layers';
import type { MentionController } from './useMentionAutocomplete';

const POPUP_WIDTH = 280;
const GAP = 8;
const EDGE = 8;

/** Where the popup goes: above the caret when it fits there, else below; never past the window's sides. */
export function mentionPopupPosition(anchor: DOMRect, height: number, viewportWidth: number): { top: number; left: number } {
  const top = anchor.top - GAP - height >= EDGE ? anchor.top - GAP - height : anchor.bottom + GAP;
  const left = Math.min(Math.max(anchor.left, EDGE), Math.max(EDGE, viewportWidth - POPUP_WIDTH - EDGE));
  return { top, left };
}

/** The list of people an "@" can mention, beside the caret. */
export function MentionSuggestions({ controller }: { controller: MentionController }) {
  const { t } = useTranslation(undefined, { i18n });
  const { open, items, activeIndex, anchorRect, setActiveIndex, pick } = controller;
  const popup = useRef<HTMLDivElement>(null);
  const [height, setHeight] = useState(0);

  useLayoutEffect(() => {
    if (open && popup.current) setHeight(popup.current.offsetHeight);
  }, [open, items.length]);

  useLayoutEffect(() => {
    if (!open) return;
    popup.current?.querySelector('[data-active="true"]')?.scrollIntoView({ block: 'nearest' });
  }, [open, activeIndex]);

  if (!open || !anchorRect) return null;
  const { top, left } = mentionPopupPosition(anchorRect, height, window.innerWidth);
  return (
    <Portal>
      <div
        ref={popup}
        className="MentionSuggestions"
        role="listbox"
        aria-label={t('composer.mentionList')}
        style={{ top, left, zIndex: FLOATING_Z }}
        onMouseDown={(event) => event.preventDefault()}
      >
        {items.map((item, index) => (
          <div
            key={item.everyone ? '@everyone' : item.id}
            className="MentionSuggestions-row"
            role="option"
            aria-selected={index === activeIndex}
            data-active={index === activeIndex ? 'true' : undefined}
            onMouseEnter={() => setActiveIndex(index)}
            onClick={() => pick(item)}
          >
            {item.everyone ? <span className="MentionSuggestions-everyone">@</span> : <Avatar id={item.id} file={item.avatar} name={item.displayName || item.username} size={24} />}
            <span className="MentionSuggestions-name">{item.displayName || item.username}</span>
            <span className="MentionSuggestions-username">@{item.username}</span>
          </div>
        ))}
      </div>
    </Portal>
  );
}
