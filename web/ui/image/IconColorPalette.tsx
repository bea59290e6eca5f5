import { defaultIconColor, ICON_COLORS } from './iconCatalog';
import './IconColorPalette.css';

export interface IconColorPaletteProps {
  value?: string;
  onChange: (color: string) => void;
}

/** The eight background colours an icon can take. */
export function IconColorPalette({ value = defaultIconColor, onChange }: IconColorPaletteProps) {
  return (
    <div className="IconColorPalette">
      <span className="IconColorPalette-label">Цвет фона</span>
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
