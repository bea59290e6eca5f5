import { useLayoutEffect, useRef, useState } from 'react';
import { AnimatedEmoji } from './AnimatedEmoji';
import type { EmojiRecord } from './emojiDataset';
import { SKIN_TONES } from './skinTones';
import { clampStripCentre, type VariantStrip } from './useVariantStrip';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';

interface EmojiVariantStripProps {
  strip: VariantStrip;
  record: EmojiRecord;
  panelWidth: number;
  onPick: (text: string) => void;
}

/** The base emoji and its five tone variants, above the emoji they were opened from. */
export function EmojiVariantStrip({ strip, record, panelWidth, onPick }: EmojiVariantStripProps) {
  const { t } = useTranslation(undefined, { i18n });
  const element = useRef<HTMLDivElement>(null);
  const [centre, setCentre] = useState(strip.centre);
  useLayoutEffect(() => {
    setCentre(clampStripCentre(strip.centre, element.current?.offsetWidth ?? 0, panelWidth));
  }, [strip.centre, panelWidth]);
  const texts = [record.c, ...(record.t ?? [])];
  return (
    <div ref={element} className="EmojiPicker-variants" role="group" style={{ left: centre, bottom: strip.bottom }}>
      {texts.map((text, tone) => (
        <button key={text} type="button" className="EmojiPicker-emoji" title={t(`emoji.tones.${SKIN_TONES[tone].name}`)} onClick={() => onPick(text)}>
          <AnimatedEmoji emoji={text} size={22} play="hover" loop={false} fill />
        </button>
      ))}
    </div>
  );
}
