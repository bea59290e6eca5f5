import { DangerTextButton } from '../ui/buttons/DangerTextButton';
import { TextField } from '../ui/fields/TextField';
import { Divider } from '../ui/rows/Divider';
import { Toast } from '../ui/toast/Toast';
import { ServerAvatarField } from '../servers/creation/ServerAvatarField';
import { ServerCoverField } from '../servers/creation/ServerCoverField';
import { ServerGamesField } from '../servers/creation/ServerGamesField';
import { ServerPrivateField } from '../servers/creation/ServerPrivateField';
import { ServerTimezoneField } from '../servers/creation/ServerTimezoneField';
import { SettingsLoading } from './settingsScreenPieces';
import { useServerGeneralSettings } from './useServerGeneralSettings';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import './serverSettings.css';

/** The general tab: each field is saved on its own as soon as it changes. */
export function ServerGeneralSettings() {
  const settings = useServerGeneralSettings();
  const { t } = useTranslation(undefined, { i18n });
  if (!settings.ready) {
    return <SettingsLoading />;
  }
  return (
    <div className="ServerGeneralSettings">
      <ServerAvatarField
        label={t('serverSettings.general.avatarAndName')}
        placeholder={t('serverSettings.general.namePlaceholder')}
        iconId={settings.iconId}
        iconColor={settings.iconColor}
        image={settings.avatarUrl}
        onIconChange={settings.changeIcon}
        onImageChange={settings.changeAvatar}
        value={settings.name}
        onChange={(event) => settings.setName(event.target.value)}
        onBlur={settings.saveName}
      />
      <Divider variant="secondary" />
      <ServerCoverField value={settings.coverUrl} onChange={settings.changeCover} onRemove={settings.removeCover} />
      <Divider />
      <TextField
        label={t('serverCreation.description')}
        placeholder={t('serverCreation.descriptionPlaceholder')}
        value={settings.description}
        onChange={(event) => settings.setDescription(event.target.value)}
        onBlur={settings.saveDescription}
      />
      <ServerGamesField value={settings.tags} onChange={settings.changeTags} />
      <ServerTimezoneField value={settings.timezone} onChange={(zone) => void settings.changeTimezone(zone)} />
      <Divider />
      <ServerPrivateField checked={settings.isPrivate} onChange={(next) => void settings.changePrivacy(next)} />
      <Divider />
      <DangerTextButton onClick={() => void settings.remove()}>{t('serverSettings.general.deleteServer')}</DangerTextButton>
      <Toast open={settings.toast.open} message={settings.toast.message} variant={settings.toast.variant} onClose={settings.closeToast} />
    </div>
  );
}
