import { useEffect, useState } from 'react';
import { Input } from '../fields/Input';
import { ControlIcon } from '../icons/ControlIcon';
import { ImageIcon } from '../icons/ImageIcon';
import { defaultIconColor, filterIconCatalog, ICON_CATALOG } from './iconCatalog';
import { IconColorPalette } from './IconColorPalette';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './IconPicker.css';

export interface IconPickerProps {
  /** The selected icon id. */
  value?: string | null;
  withSearch?: boolean;
  onClose?: () => void;
  /** The close button's name; callers pass it in the interface language. */
  closeLabel?: string;
  /** Receives the icon id, and in colour mode the chosen colour. */
  onSelect: (iconId: string, color?: string) => void;
  withColor?: boolean;
  initialColor?: string;
}

/** The catalogue of pictures that servers and channels choose as their icon, optionally with a colour. */
export function IconPicker({ value, withSearch = true, onClose, closeLabel, onSelect, withColor = false, initialColor }: IconPickerProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [query, setQuery] = useState('');
  const [color, setColor] = useState(initialColor ?? defaultIconColor);

  useEffect(() => setColor(initialColor ?? defaultIconColor), [withColor, initialColor]);

  const categories = filterIconCatalog(ICON_CATALOG, query);
  const choose = (id: string) => {
    if (withColor) onSelect(id, color);
    else onSelect(id);
    onClose?.();
  };

  return (
    <div
      className="IconPicker"
      data-color-mode={withColor || undefined}
      data-closable={onClose ? true : undefined}
      style={withColor ? ({ '--pick-color': color } as React.CSSProperties) : undefined}
    >
      {onClose && (
        <button type="button" className="IconPicker-close" aria-label={closeLabel ?? t('controls.close')} title={closeLabel ?? t('controls.close')} onClick={onClose}>
          <ControlIcon name="x" />
        </button>
      )}
      {(withSearch || withColor) && (
        <div className="IconPicker-header">
          {withSearch && <Input size="md" placeholder={t('kit.iconPicker.search')} value={query} onChange={(event) => setQuery(event.target.value)} />}
          {withColor && <IconColorPalette value={color} onChange={setColor} />}
        </div>
      )}
      <div className="IconPicker-grid">
        {categories.length === 0 && <p className="IconPicker-empty">{t('kit.nothingFound')}</p>}
        {categories.map((category) => (
          <section key={category.id} className="IconPicker-category">
            <h3 className="IconPicker-categoryLabel">{t(`kit.iconPicker.categories.${category.id}`)}</h3>
            <div className="IconPicker-icons">
              {category.ids.map((id) => (
                <button
                  key={id}
                  type="button"
                  className="IconPicker-icon"
                  title={id}
                  aria-pressed={id === value}
                  data-selected={id === value || undefined}
                  onClick={() => choose(id)}
                >
                  <ImageIcon name={id} size="md" />
                </button>
              ))}
            </div>
          </section>
        ))}
      </div>
    </div>
  );
}
