import type { ReactNode } from 'react';
import { CoverPicker } from '../../ui/image/CoverPicker';
import './serverForm.css';

interface ServerCoverFieldProps {
  /** The cover's address (a data URL just picked, or the stored one). */
  value?: string | null;
  onChange: (dataUrl: string) => void;
  onRemove?: () => void;
  label?: ReactNode;
}

export function ServerCoverField({ value, onChange, onRemove, label = 'Обложка сервера' }: ServerCoverFieldProps) {
  return (
    <div className="ServerCoverField">
      <span className="ServerForm-label">{label}</span>
      <CoverPicker value={value} onChange={(dataUrl) => onChange(dataUrl)} onRemove={onRemove} />
      <p className="ServerForm-hint">В форматах .jpg .png .webp .svg</p>
    </div>
  );
}
