import { useState } from 'react';
import { TextField } from '../fields/TextField';
import { Avatar } from '../avatar/Avatar';
import { Divider } from '../rows/Divider';
import { TagChip } from '../rows/TagChip';
import { Stepper } from '../stepper/Stepper';
import { DataTable, type DataTableColumn } from '../table/DataTable';
import type { DataTableSort } from '../table/tableSort';
import { Tabs } from '../tabs/Tabs';
import { ToggleChip } from '../tabs/ToggleChip';
import { MobileBackButton } from '../panels/MobileBackButton';
import { GalleryRow, GallerySection } from './GallerySection';

interface SampleMember {
  id: string;
  name: string;
  role: string;
  joined: number;
}

const MEMBERS: SampleMember[] = [
  { id: '1', name: 'Alice', role: 'Владелец', joined: 2021 },
  { id: '2', name: 'Борис', role: 'Модератор', joined: 2023 },
  { id: '3', name: 'Carol', role: 'Участник', joined: 2024 },
];

const COLUMNS: DataTableColumn<SampleMember>[] = [
  { key: 'name', header: 'Имя', sortable: true, render: (row) => <span className="KitGallery-member"><Avatar id={row.id} name={row.name} size={24} />{row.name}</span> },
  { key: 'role', header: 'Роль', width: '140px', render: (row) => <TagChip label={row.role} color={row.id === '1' ? '#F95E1F' : undefined} /> },
  { key: 'joined', header: 'С нами с', width: '100px', align: 'end', sortable: true, muted: true, render: (row) => row.joined },
];

function sortMembers(rows: SampleMember[], sort: DataTableSort): SampleMember[] {
  if (!sort) return rows;
  const key = sort.key as 'name' | 'joined';
  const sign = sort.dir === 'asc' ? 1 : -1;
  return [...rows].sort((a, b) => (a[key] < b[key] ? -sign : a[key] > b[key] ? sign : 0));
}

export function FlowsSection() {
  const [selected, setSelected] = useState<string[]>(['2']);
  const [sort, setSort] = useState<DataTableSort>({ key: 'name', dir: 'asc' });
  const [opened, setOpened] = useState('—');
  const [online, setOnline] = useState(true);
  const [finished, setFinished] = useState(false);
  const slowCheck = () => new Promise<boolean>((resolve) => setTimeout(() => resolve(true), 1200));
  return (
    <GallerySection id="flows" title="Шаги, таблица и вкладки">
      <div className="KitGallery-panel">
        <Stepper
          onFinish={() => setFinished(true)}
          steps={[
            { title: 'Как вас зовут?', subtitle: 'Имя увидят все участники', content: <TextField label="Имя" />, onNext: slowCheck },
            { title: 'Звук', content: <p>Проверка микрофона</p>, skipLabel: 'Пропустить' },
            { title: finished ? 'Готово!' : 'Последний шаг', content: <p>Всё готово</p>, nextLabel: 'Завершить' },
          ]}
        />
      </div>
      <GalleryRow label={`DataTable · открыт: ${opened}`}>
        <DataTable
          className="KitGallery-table"
          columns={COLUMNS}
          data={sortMembers(MEMBERS, sort)}
          getRowId={(row) => row.id}
          selectable
          selectedIds={selected}
          onSelectionChange={setSelected}
          sort={sort}
          onSortChange={setSort}
          onRowClick={(row) => setOpened(row.name)}
        />
      </GalleryRow>
      <GalleryRow label="Tabs">
        <Tabs
          items={[
            { id: 'all', label: 'Все', count: 3, content: <p>Все участники</p> },
            { id: 'admins', label: 'Админы', count: 1, content: <p>Администраторы</p> },
            { id: 'banned', label: 'Баны', count: 0, disabled: true },
          ]}
        />
      </GalleryRow>
      <GalleryRow label="Чипы">
        <ToggleChip checked={online} onChange={setOnline} label="В сети" />
        <ToggleChip checked={false} onChange={() => {}} label="Выключен" />
        <ToggleChip checked onChange={() => {}} label="Недоступен" disabled />
        <TagChip label="Нейтральный" />
        <TagChip label="Цветной" color="#218380" title="Подсказка тега" />
        <TagChip label="Кнопка" color="#B11B62" onClick={() => setOpened('тег')} />
      </GalleryRow>
      <Divider />
      <Divider variant="secondary" />
      <GalleryRow label="MobileBackButton (только узкое окно)">
        <MobileBackButton onClick={() => {}} />
      </GalleryRow>
    </GallerySection>
  );
}
