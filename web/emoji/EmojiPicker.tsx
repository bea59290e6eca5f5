import { useCallback, useMemo, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { GroupedVirtuoso, type GroupedVirtuosoHandle } from 'react-virtuoso';
import { useEmojiSkinToneStore } from '../data';
import { i18n } from '../platform/i18n/i18n';
import { SearchField } from '../ui';
import { AnimatedEmoji } from './AnimatedEmoji';
import { emojiName, type EmojiDataset } from './emojiDataset';
import { EmojiGroupTabs } from './EmojiGroupTabs';
import { EmojiToneSelector } from './EmojiToneSelector';
import { EmojiVariantStrip } from './EmojiVariantStrip';
import {
  buildPickerModel,
  firstRowOfGroups,
  groupOfRow,
  RECENT_GROUP_ID,
  rowAtTop,
  SEARCH_GROUP_ID,
  type LaidOutItem,
  type PickerItem,
} from './pickerModel';
import { applySkinTone } from './skinTones';
import { useEmojiDataset } from './useEmojiDataset';
import { useVariantStrip } from './useVariantStrip';
import './EmojiPicker.css';

export const EMOJI_PICKER_GLYPH_SIZE = 22;
/** Rows rendered beyond both ends of the visible part of the list. */
const OVERSCAN_PX = 120;

export interface EmojiPickerProps {
  onSelect: (emoji: string) => void;
  /** Recently used emoji, newest first; read once, when the picker opens. */
  recent?: readonly string[];
}

interface EmojiButtonProps {
  dataset: EmojiDataset;
  item: PickerItem;
  tone: number;
  language: string | undefined;
  onPick: (text: string) => void;
}

function EmojiButton({ dataset, item, tone, language, onPick }: EmojiButtonProps) {
  const record = dataset.emojis[item.index];
  const text = item.text ?? applySkinTone(record, tone);
  const name = emojiName(dataset, record, language);
  return (
    <button
      type="button"
      className="EmojiPicker-emoji"
      title={name}
      aria-label={name}
      data-emoji={item.index}
      data-variants={record.t ? true : undefined}
      onClick={() => onPick(text)}
    >
      <AnimatedEmoji emoji={text} size={EMOJI_PICKER_GLYPH_SIZE} play="hover" loop={false} fill />
    </button>
  );
}

/** The emoji panel: search, skin tone, group tabs and the grouped list of every emoji. */
export function EmojiPicker({ onSelect, recent = [] }: EmojiPickerProps) {
  const dataset = useEmojiDataset();
  const { t, i18n: translations } = useTranslation(undefined, { i18n });
  const language = translations.resolvedLanguage ?? translations.language;
  const [recentAtOpen] = useState(recent);
  const tone = useEmojiSkinToneStore((state) => state.tone);
  const [query, setQuery] = useState('');
  const [toneOpen, setToneOpen] = useState(false);
  const [activeTab, setActiveTab] = useState(recentAtOpen.length > 0 ? RECENT_GROUP_ID : 0);
  const panel = useRef<HTMLDivElement>(null);
  const list = useRef<GroupedVirtuosoHandle>(null);
  const scroller = useRef<HTMLElement | null>(null);
  const variants = useVariantStrip(dataset, panel);

  const model = useMemo(
    () => (dataset ? buildPickerModel(dataset, query, language, recentAtOpen) : null),
    [dataset, query, language, recentAtOpen],
  );
  const firstRows = useMemo(() => (model ? firstRowOfGroups(model) : new Map<number, number>()), [model]);
  const searching = query.trim() !== '';
  const shownTab = firstRows.has(activeTab) ? activeTab : (model?.groups.find((id) => id !== SEARCH_GROUP_ID) ?? 0);

  const pick = (text: string) => {
    variants.close();
    onSelect(text);
  };
  const onEmojiClick = (text: string) => {
    if (variants.consumeLongPress()) return;
    pick(text);
  };

  // The tab follows the group of the row at the top of the view, from the list's own layout: on
  // a scroll and again whenever the list lays out the rows of a new position. The scroller
  // arrives through a callback ref once the list has mounted; the listener reads the model and
  // the layout of the latest render.
  const shownModel = useRef(model);
  shownModel.current = model;
  const laidOut = useRef<readonly LaidOutItem[]>([]);
  const syncTab = useCallback(() => {
    const element = scroller.current;
    if (!element || !shownModel.current) return;
    const row = rowAtTop(laidOut.current, element.scrollTop);
    const group = row === undefined ? undefined : groupOfRow(shownModel.current, row);
    if (group !== undefined && group !== SEARCH_GROUP_ID) setActiveTab(group);
  }, []);
  const onItemsLaidOut = useCallback(
    (items: readonly LaidOutItem[]) => {
      laidOut.current = items;
      syncTab();
    },
    [syncTab],
  );
  const attachScroller = useCallback(
    (element: HTMLElement | Window | null) => {
      scroller.current?.removeEventListener('scroll', syncTab);
      scroller.current = element instanceof HTMLElement ? element : null;
      scroller.current?.addEventListener('scroll', syncTab, { passive: true });
    },
    [syncTab],
  );

  const selectTab = (id: number) => {
    setActiveTab(id);
    const row = firstRows.get(id);
    if (row !== undefined) list.current?.scrollToIndex({ index: row, align: 'start' });
  };
  const changeQuery = (text: string) => {
    setQuery(text);
    list.current?.scrollToIndex({ index: 0, align: 'start' });
  };

  const stripRecord = variants.strip && dataset ? dataset.emojis[variants.strip.index] : undefined;

  return (
    <div ref={panel} className="EmojiPicker">
      <div className="EmojiPicker-header">
        <SearchField className="EmojiPicker-search" value={query} onChange={changeQuery} placeholder={t('emoji.search')} clearLabel={t('emoji.clear')} />
        <EmojiToneSelector open={toneOpen} onOpenChange={setToneOpen} />
      </div>
      {dataset && model && !searching && (
        <EmojiGroupTabs
          dataset={dataset}
          language={language}
          withRecent={firstRows.has(RECENT_GROUP_ID)}
          active={shownTab}
          onSelect={selectTab}
        />
      )}
      <div className="EmojiPicker-body" {...variants.listHandlers}>
        {!dataset || !model ? (
          <div className="EmojiPicker-status">{t('emoji.loading')}</div>
        ) : model.rows.length === 0 ? (
          <div className="EmojiPicker-status">{t('kit.nothingFound')}</div>
        ) : (
          <GroupedVirtuoso
            ref={list}
            className="EmojiPicker-list"
            scrollerRef={attachScroller}
            groupCounts={model.counts}
            increaseViewportBy={OVERSCAN_PX}
            itemsRendered={onItemsLaidOut}
            groupContent={(group) => <div className="EmojiPicker-groupTitle">{model.titles[group]}</div>}
            itemContent={(row) => (
              <div className="EmojiPicker-row" data-picker-row={row}>
                {model.rows[row].map((item, column) => (
                  <EmojiButton key={column} dataset={dataset} item={item} tone={tone} language={language} onPick={onEmojiClick} />
                ))}
              </div>
            )}
          />
        )}
      </div>
      {variants.strip && stripRecord && (
        <>
          <div className="EmojiPicker-backdrop" onClick={variants.close} onContextMenu={variants.retarget} />
          <EmojiVariantStrip strip={variants.strip} record={stripRecord} panelWidth={panel.current?.clientWidth ?? 0} onPick={pick} />
        </>
      )}
    </div>
  );
}
