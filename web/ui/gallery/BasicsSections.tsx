import { useState } from 'react';
import { Button } from '../buttons/Button';
import { DangerTextButton } from '../buttons/DangerTextButton';
import { DecisionButton } from '../buttons/DecisionButton';
import { IconButton } from '../buttons/IconButton';
import { LinkButton } from '../buttons/LinkButton';
import { ToggleIconButton } from '../buttons/ToggleIconButton';
import { Checkbox } from '../fields/Checkbox';
import { CodeInput } from '../fields/CodeInput';
import { FormCard } from '../fields/FormCard';
import { IconTextField } from '../fields/IconTextField';
import { Input } from '../fields/Input';
import { PasswordField } from '../fields/PasswordField';
import { RangeField } from '../fields/RangeField';
import { SearchField } from '../fields/SearchField';
import { Switch } from '../fields/Switch';
import { TextareaField } from '../fields/TextareaField';
import { TextField } from '../fields/TextField';
import { TimeField } from '../fields/TimeField';
import { DateField } from '../date-field/DateField';
import { ControlIcon } from '../icons/ControlIcon';
import { Icon } from '../icons/Icon';
import { ImageIcon } from '../icons/ImageIcon';
import { ICON_CATALOG } from '../image/iconCatalog';
import { GalleryRow, GallerySection } from './GallerySection';
import { CONTROL_NAMES, ICON_NAMES } from './spriteNames';

export function IconsSection() {
  return (
    <GallerySection id="icons" title="Иконки">
      <GalleryRow label="ControlIcon md">
        {CONTROL_NAMES.map((name) => (
          <ControlIcon key={name} name={name} title={name} />
        ))}
      </GalleryRow>
      <GalleryRow label="Icon lg">
        {ICON_NAMES.map((name) => (
          <Icon key={name} name={name} size="lg" title={name} />
        ))}
      </GalleryRow>
      <GalleryRow label="ImageIcon lg">
        {ICON_CATALOG.flatMap((category) => category.ids).map((name) => (
          <ImageIcon key={name} name={name} size="lg" title={name} />
        ))}
      </GalleryRow>
      <GalleryRow label="Размеры">
        {(['xs', 'sm', 'md', 'lg', 'xl', 'xxl'] as const).map((size) => (
          <ImageIcon key={size} name="star" size={size} title={size} />
        ))}
      </GalleryRow>
    </GallerySection>
  );
}

export function ButtonsSection() {
  return (
    <GallerySection id="buttons" title="Кнопки">
      <GalleryRow label="Button xl">
        <Button type="button">Далее</Button>
        <Button type="button" variant="outlined">
          Назад
        </Button>
        <Button type="button" variant="danger">
          Удалить
        </Button>
        <Button type="button" disabled>
          Недоступно
        </Button>
      </GalleryRow>
      <GalleryRow label="Button md">
        <Button type="button" size="md">
          Сохранить
        </Button>
        <Button type="button" size="md" variant="outlined">
          Отмена
        </Button>
        <Button type="button" size="md" variant="danger">
          Выгнать
        </Button>
      </GalleryRow>
      <GalleryRow label="ToggleIconButton">
        <ToggleIconButton iconName="mic" size="sm" />
        <ToggleIconButton iconName="mute" size="md" className="active" />
        <ToggleIconButton iconName="speaker" size="lg" />
        <ToggleIconButton iconName="callend" size="xl" className="active" />
        <ToggleIconButton iconName="settings" isControl />
      </GalleryRow>
      <GalleryRow label="IconButton">
        <IconButton iconName="copy" aria-label="copy" />
        <IconButton iconName="x" isControl aria-label="x" />
        <IconButton iconName="star" isImage aria-label="star" />
        <IconButton iconName="pencil" disabled aria-label="pencil" />
      </GalleryRow>
      <GalleryRow label="LinkButton">
        <LinkButton>Пропустить</LinkButton>
        <LinkButton iconName="invite" variant="underline">
          Пригласить
        </LinkButton>
        <LinkButton disabled>Недоступно</LinkButton>
      </GalleryRow>
      <GalleryRow label="DecisionButton">
        <DecisionButton variant="resolve" iconName="messagesent">
          Принять
        </DecisionButton>
        <DecisionButton variant="reject" iconName="x" />
        <DangerTextButton>Удалить канал</DangerTextButton>
        <DangerTextButton disabled>Забанить</DangerTextButton>
      </GalleryRow>
    </GallerySection>
  );
}

export function FieldsSection() {
  const [search, setSearch] = useState('');
  const [on, setOn] = useState(true);
  const [checked, setChecked] = useState(true);
  const [code, setCode] = useState('0123');
  const [date, setDate] = useState('2026-12-20');
  return (
    <GallerySection id="fields" title="Поля">
      <div className="KitGallery-grid">
        <TextField label="Имя" placeholder="Как вас зовут" description="Видно всем участникам" />
        <TextField label="Почта" defaultValue="not-an-address" errorMessage="Неверный адрес" />
        <Input size="md" placeholder="Input md" />
        <PasswordField label="Пароль" defaultValue="секрет" />
        <DateField label="Дата" value={date} onChange={setDate} />
        <TimeField label="Время" />
        <IconTextField label="Ссылка" iconSlot={<Icon name="attachlink" />} placeholder="https://" />
        <RangeField label="Порог" min={0} max={100} defaultValue={60} />
        <TextareaField label="Описание" placeholder="Пара слов о сервере" />
        <TextareaField label="Описание" defaultValue="Слишком длинно" errorMessage="Не больше 200 символов" />
        <SearchField value={search} onChange={setSearch} placeholder="Поиск" clearLabel="Очистить" />
      </div>
      <GalleryRow label="Switch и Checkbox">
        <Switch checked={on} onChange={setOn} label="Включено" />
        <Switch checked={false} onChange={() => {}} label="Недоступно" disabled />
        <Checkbox checked={checked} onChange={setChecked} label="Отмечено" />
        <Checkbox checked={false} onChange={() => {}} indeterminate label="Частично" />
        <Checkbox checked onChange={() => {}} color="#589C3E" label="Свой цвет" />
        <Checkbox checked={false} onChange={() => {}} disabled label="Недоступно" />
      </GalleryRow>
      <GalleryRow label="CodeInput">
        <CodeInput length={4} value={code} onChange={(value) => setCode(value === null ? '' : String(value).padStart(4, '0'))} />
        <CodeInput length={4} value="12" onChange={() => {}} hasError />
        <CodeInput length={4} value="5678" onChange={() => {}} success />
      </GalleryRow>
      <GalleryRow label="FormCard">
        <FormCard>
          <TextField label="Почта" placeholder="you@vorn.example" />
          <Button type="button" fullWidth>
            Войти
          </Button>
        </FormCard>
      </GalleryRow>
    </GallerySection>
  );
}
