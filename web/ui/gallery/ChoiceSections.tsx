import { useState } from 'react';
import { Button } from '../buttons/Button';
import { IconButton } from '../buttons/IconButton';
import { Icon } from '../icons/Icon';
import { Popover } from '../popover/Popover';
import { MultiSelect } from '../select/MultiSelect';
import { Select } from '../select/Select';
import type { OptionValue } from '../select/selectOptions';
import { Tooltip } from '../tooltip/Tooltip';
import { GalleryRow, GallerySection } from './GallerySection';

const LANGUAGES = [
  { value: 'ru', label: 'Русский', description: 'Язык по умолчанию' },
  { value: 'en', label: 'English' },
  { value: 'de', label: 'Deutsch', disabled: true },
];

const TAGS = [
  { value: 'cs', label: 'Counter-Strike', icon: <Icon name="group" size="sm" /> },
  { value: 'dota', label: 'Dota 2' },
  { value: 'wow', label: 'World of Warcraft', disabled: true },
  { value: 'fc', label: 'EA FC' },
];

export function SelectSection() {
  const [language, setLanguage] = useState<OptionValue | null>('ru');
  const [tags, setTags] = useState<OptionValue[]>(['dota']);
  return (
    <GallerySection id="select" title="Выбор">
      <div className="KitGallery-grid">
        <Select id="gallery-select" label="Язык" options={LANGUAGES} value={language} onChange={setLanguage} />
        <Select label="Пусто" size="md" variant="default" options={LANGUAGES} value={null} onChange={() => {}} searchable />
        <Select label="Недоступно" options={LANGUAGES} value="en" onChange={() => {}} disabled errorMessage="Нет прав" />
        <MultiSelect id="gallery-multiselect" label="Игры" options={TAGS} value={tags} onChange={setTags} />
        <MultiSelect label="Ничего не выбрано" options={TAGS} value={[]} onChange={() => {}} size="md" />
      </div>
    </GallerySection>
  );
}

export function PopoverSection() {
  return (
    <GallerySection id="popover" title="Поповер и подсказка">
      <GalleryRow label="Popover">
        <Popover
          trigger={(props) => (
            <Button type="button" size="md" variant="outlined" data-gallery-popover="bottom-start" {...props}>
              bottom-start
            </Button>
          )}
        >
          <p className="KitGallery-popoverText">Небольшая панель у своего триггера.</p>
        </Popover>
        <Popover
          placement="top-end"
          trigger={(props) => <IconButton iconName="smile" aria-label="top-end" data-gallery-popover="top-end" {...props} />}
        >
          <p className="KitGallery-popoverText">top-end: правые края совпадают.</p>
        </Popover>
      </GalleryRow>
      <GalleryRow label="Tooltip">
        {(['top', 'bottom', 'left', 'right'] as const).map((placement) => (
          <Tooltip key={placement} content={`Подсказка ${placement}\nвторая строка`} placement={placement} delay={0}>
            <Button type="button" size="md" variant="outlined">
              {placement}
            </Button>
          </Tooltip>
        ))}
      </GalleryRow>
    </GallerySection>
  );
}
