import { useEmojiSkinToneStore } from '../data';
import { SKIN_TONES } from './skinTones';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';

interface EmojiToneSelectorProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
}

/** The tone button and, while open, the row of six swatches laid over the header. */
export function EmojiToneSelector({ open, onOpenChange }: EmojiToneSelectorProps) {
  const { t } = useTranslation(undefined, { i18n });
  const tone = useEmojiSkinToneStore((state) => state.tone);
  const setTone = useEmojiSkinToneStore((state) => state.setTone);
  const current = SKIN_TONES[tone] ?? SKIN_TONES[0];
  return (
    <div className="EmojiPicker-tone">
      <button
        type="button"
        className="EmojiPicker-toneButton"
        aria-label={t('emoji.toneOf', { tone: t(`emoji.tones.${current.name}`) })}
        aria-expanded={open}
        onClick={() => onOpenChange(!open)}
      >
        {current.swatch}
      </button>
      {open && (
        <div className="EmojiPicker-toneList" role="listbox" aria-label={t('emoji.tone')}>
          {SKIN_TONES.map((option) => (
            <button
              key={option.tone}
              type="button"
              role="option"
              className="EmojiPicker-toneOption"
              title={t(`emoji.tones.${option.name}`)}
              aria-selected={option.tone === tone}
              data-tone={option.tone}
              onClick={() => {
                setTone(option.tone);
                onOpenChange(false);
              }}
            >
              {option.swatch}
            </button>
          ))}
        </div>
      )}
    </div>
  );
}
