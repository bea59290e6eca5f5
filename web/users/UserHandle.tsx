import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { CopyField } from '../ui/rows';

/** "@username", with a button that copies it. */
export function UserHandle({ value, size = 'md', className }: { value: string; size?: 'md' | 'sm'; className?: string }) {
  const { t } = useTranslation(undefined, { i18n });
  return <CopyField text={`@${value}`} size={size} copyLabel={t('user.copy')} copyAriaLabel={t('user.copyVornId')} className={className} />;
}
