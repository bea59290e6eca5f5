import type { ReactNode } from 'react';
import { ImageIcon } from '../../ui/icons/ImageIcon';
import { MultiSelect } from '../../ui/select/MultiSelect';
import { SERVER_GAME_TAGS } from '../gameTags';

const OPTIONS = SERVER_GAME_TAGS.map((tag) => ({ value: tag.value, label: tag.label, icon: <ImageIcon name={tag.picture} size="md" /> }));

interface ServerGamesFieldProps {
  value: readonly string[];
  onChange: (tags: string[]) => void;
  label?: ReactNode;
}

export function ServerGamesField({ value, onChange, label = 'На сервере играют в:' }: ServerGamesFieldProps) {
  return (
    <MultiSelect
      fullWidth
      label={label}
      options={OPTIONS}
      value={value}
      onChange={(values) => onChange(values.map(String))}
      placeholder="Выберите из списка"
      searchable
      searchPlaceholder="Поиск по играм"
    />
  );
}
