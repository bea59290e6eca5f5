import { defaultIconColor, ICON_COLORS } from './iconCatalog';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './IconColorPalette.css';

export interface IconColorPaletteProps {
  value?: string;
  onChange: (color: string) => void;
}

/** The eight background colours an icon can take. */
export function IconColorPalette({ value = defaultIconColor, onChange }: IconColorPaletteProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="IconColorPalette">
      <span className="IconColorPalette-label">{t('kit.iconPicker.background')}</span>
      <div className="IconColorPalette-row">
        {ICON_COLORS.map((color) => (
          <button
            key={color}
            type="button"
            className="IconColorPalette-color"
            title={color}
            aria-pressed={color === value}
            data-active={color === value || undefined}
            style={{ backgroundColor: color }}
            onClick={() => onChange(color)}
          />
        ))}
      </div>
    </div>
  );
}
