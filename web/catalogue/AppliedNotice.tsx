import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { Button } from '../ui/buttons/Button';

/** Said once an application is filed. */
export function AppliedNotice({ onClose }: { onClose: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="AppliedNotice">
      <p>{t('home.action.applied')}</p>
      <Button variant="filled" size="md" fullWidth onClick={onClose}>
        {t('home.action.ok')}
      </Button>
    </div>
  );
}
