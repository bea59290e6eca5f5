import { Button } from '../../ui/buttons/Button';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './serverForm.css';

export function CreateOrJoinChoice({ onCreateClick, onInviteClick }: { onCreateClick: () => void; onInviteClick: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <div className="CreateOrJoinChoice">
      <p>{t('serverCreation.choice')}</p>
      <Button variant="outlined" size="xl" fullWidth onClick={onCreateClick}>
        {t('serverRail.createServer')}
      </Button>
      <Button variant="outlined" size="xl" fullWidth onClick={onInviteClick}>
        {t('serverCreation.haveInvite')}
      </Button>
    </div>
  );
}
