import { useCallback, useState } from 'react';
import { Button } from '../buttons/Button';
import { Collapsible } from '../collapsible/Collapsible';
import { HotkeyField } from '../hotkey/HotkeyField';
import { Icon } from '../icons/Icon';
import { confirm } from '../modal/confirmDialogStore';
import { useLayersStore } from '../modal/layersStore';
import { Modal } from '../modal/Modal';
import { TabbedModal } from '../modal/TabbedModal';
import { ProgressBar } from '../slider/ProgressBar';
import { useVolumeMuteToggle } from '../slider/useVolumeMuteToggle';
import { VolumeSlider } from '../slider/VolumeSlider';
import { Toast, type ToastVariant } from '../toast/Toast';
import { GalleryRow, GallerySection } from './GallerySection';

type OpenDialog = 'plain' | 'tinted' | 'bare' | 'tabbed' | null;

const TABS = [
  { id: 'profile', label: 'Профиль', heading: 'Профиль alice', icon: <Icon name="user" size="sm" />, content: <p>Вкладка профиля</p> },
  { id: 'interface', label: 'Интерфейс', icon: <Icon name="appearance" size="sm" />, content: <p>Вкладка интерфейса</p> },
  { id: 'devices', label: 'Устройства', icon: <Icon name="screen" size="sm" />, disabled: true, content: null },
];

export function DialogsSection() {
  const [open, setOpen] = useState<OpenDialog>(null);
  const [answer, setAnswer] = useState('—');
  const close = () => setOpen(null);
  const showLayer = useLayersStore((state) => state.show);
  const ask = async (danger: boolean) => {
    const yes = await confirm({
      title: danger ? 'Удалить канал?' : 'Выйти с сервера?',
      description: 'Это действие нельзя отменить.',
      confirmLabel: danger ? 'Удалить' : 'Выйти',
      cancelLabel: 'Отмена',
      variant: danger ? 'danger' : 'default',
    });
    setAnswer(yes ? 'да' : 'нет');
  };
  return (
    <GallerySection id="dialogs" title="Диалоги">
      <GalleryRow label="Modal">
        <Button type="button" size="md" variant="outlined" onClick={() => setOpen('plain')}>
          Обычный
        </Button>
        <Button type="button" size="md" variant="outlined" onClick={() => setOpen('tinted')}>
          Tinted
        </Button>
        <Button type="button" size="md" variant="outlined" onClick={() => setOpen('bare')}>
          Без заголовка
        </Button>
        <Button type="button" size="md" variant="outlined" onClick={() => setOpen('tabbed')}>
          С вкладками
        </Button>
        <Button
          type="button"
          size="md"
          variant="outlined"
          onClick={() => showLayer(<p>Слой поверх страницы</p>, { title: 'Слой' })}
        >
          Слой
        </Button>
      </GalleryRow>
      <GalleryRow label={`confirm: ${answer}`}>
        <Button type="button" size="md" variant="outlined" onClick={() => ask(false)}>
          Вопрос
        </Button>
        <Button type="button" size="md" variant="danger" onClick={() => ask(true)}>
          Опасный вопрос
        </Button>
      </GalleryRow>
      <GalleryRow label="Встроенный">
        <Modal open inline onClose={() => {}} title="Встроенный диалог">
          <p>Показан на месте, без подложки.</p>
        </Modal>
      </GalleryRow>
      <Modal open={open === 'plain'} onClose={close} title="Обычный диалог" footer={<Button type="button" size="md" onClick={close}>Готово</Button>}>
        <p>Escape закрывает только верхний диалог.</p>
        <Button type="button" size="md" variant="outlined" onClick={() => setOpen('bare')}>
          Ещё один сверху
        </Button>
      </Modal>
      <Modal open={open === 'tinted'} onClose={close} title="Tinted" variant="tinted" footer={<Button type="button" size="md" onClick={close}>Готово</Button>}>
        <p>Шапка и подвал — полосы на вторичном фоне.</p>
      </Modal>
      <Modal open={open === 'bare'} onClose={close} header={null}>
        <p>Нет ни заголовка, ни крестика: закройте Escape или щелчком по подложке.</p>
      </Modal>
      <TabbedModal open={open === 'tabbed'} onClose={close} title="Общие настройки" tabs={TABS} sidebarFooter={<small>v0.2.37</small>} />
    </GallerySection>
  );
}

const TOAST_VARIANTS: ToastVariant[] = ['neutral', 'success', 'error', 'warning'];

export function FeedbackSection() {
  const [toast, setToast] = useState<ToastVariant | null>(null);
  const [volume, setVolume] = useState(0.5);
  const [hotkey, setHotkey] = useState('ControlRight');
  const mute = useVolumeMuteToggle(volume, setVolume, 1);
  const closeToast = useCallback(() => setToast(null), []);
  return (
    <GallerySection id="feedback" title="Уведомления и ползунки">
      <GalleryRow label="Toast">
        {TOAST_VARIANTS.map((variant) => (
          <Button key={variant} type="button" size="md" variant="outlined" onClick={() => setToast(variant)}>
            {variant}
          </Button>
        ))}
      </GalleryRow>
      <Toast open={toast !== null} variant={toast ?? 'neutral'} message={`Уведомление: ${toast}`} onClose={closeToast} />
      <div className="KitGallery-grid">
        <ProgressBar value={40} label="Загрузка 40%" />
        <ProgressBar value={130} ariaLabel="Готово" />
        <ProgressBar label="Неизвестно сколько" />
        <VolumeSlider value={volume} onChange={mute.handleChange} onIconClick={mute.handleIconClick} ariaLabel="Громкость" iconAriaLabel="Без звука" />
        <VolumeSlider value={0.8} onChange={() => {}} muted accentColor="#589C3E" ariaLabel="Заглушено" />
        <HotkeyField label="Рация" description="Нажмите и удерживайте" value={hotkey} onChange={setHotkey} />
        <HotkeyField label="Пусто" value="" onChange={() => {}} errorMessage="Клавиша занята" />
      </div>
      <Collapsible header="Расширенные настройки" defaultOpen={false}>
        <p>Содержимое раскрывается под заголовком.</p>
      </Collapsible>
      <Collapsible headerOpen="Свернуть" headerClosed="Развернуть">
        <p>Открыто с самого начала.</p>
      </Collapsible>
    </GallerySection>
  );
}
