import type { ReactNode } from 'react';
import { ImageIcon } from '../../ui/icons/ImageIcon';
import { MultiSelect } from '../../ui/select/MultiSelect';
import { SERVER_GAME_TAGS } from '../gameTags';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';

const OPTIONS = SERVER_GAME_TAGS.map((tag) => ({ value: tag.value, label: tag.label, icon: <ImageIcon name={tag.picture} size="md" /> }));

interface ServerGamesFieldProps {
  value: readonly string[];
  onChange: (tags: string[]) => void;
  label?: ReactNode;
}

export function ServerGamesField({ value, onChange, label }: ServerGamesFieldProps) {
  const { t } = useTranslation(undefined, { i18n });
  return (
    <MultiSelect
      fullWidth
      label={label ?? t('serverCreation.games')}
      options={OPTIONS}
      value={value}
      onChange={(values) => onChange(values.map(String))}
      placeholder={t('kit.select.multiPlaceholder')}
      searchable
      searchPlaceholder={t('serverCreation.gamesSearch')}
    />
  );
}
