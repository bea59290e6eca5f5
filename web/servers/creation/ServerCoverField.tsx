import type { ReactNode } from 'react';
import { CoverPicker } from '../../ui/image/CoverPicker';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './serverForm.css';

interface ServerCoverFieldProps {
  /** The cover's address (a data URL just picked, or the stored one). */
  value?: string | null;
  onChange: (dataUrl: string) => void;
  onRemove?: () => void;
  label?: ReactNode;
}

export function ServerCoverField({ value, onChange, onRemove, label }: ServerCoverFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="ServerCoverField">
      <span className="ServerForm-label">{label ?? t('serverCreation.cover')}</span>
      <CoverPicker value={value} onChange={(dataUrl) => onChange(dataUrl)} onRemove={onRemove} />
      <p className="ServerForm-hint">{t('serverCreation.coverFormats')}</p>
    </div>
  );
}
