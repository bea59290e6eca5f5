import { useState } from 'react';
import { ContextMenu } from '../context-menu/ContextMenu';
import { MenuCustomItem } from '../context-menu/MenuCustomItem';
import { MenuItem } from '../context-menu/MenuItem';
import { MenuLabel } from '../context-menu/MenuLabel';
import { Submenu } from '../context-menu/Submenu';
import { VolumeSlider } from '../slider/VolumeSlider';
import { GalleryRow, GallerySection } from './GallerySection';

const CHANNELS = ['Общий', 'Игры', 'Музыка', 'Флуд', 'Новости', 'Помощь'];

export function MenusSection() {
  const [volume, setVolume] = useState(0.7);
  const [last, setLast] = useState('—');
  return (
    <GallerySection id="menus" title="Контекстное меню">
      <GalleryRow label={`Правый щелчок или долгое нажатие · ${last}`}>
        <ContextMenu
          trigger={(props) => (
            <div className="KitGallery-menuTarget" data-gallery-context-menu {...props}>
              alice — правый щелчок
            </div>
          )}
        >
          <MenuLabel>alice</MenuLabel>
          <MenuCustomItem>
            <VolumeSlider value={volume} onChange={setVolume} ariaLabel="Громкость участника" />
          </MenuCustomItem>
          <MenuItem onClick={() => setLast('профиль')}>Профиль</MenuItem>
          <MenuItem onClick={() => setLast('без закрытия')} closeOnSelect={false}>
            Не закрывает меню
          </MenuItem>
          <Submenu label="Переместить в">
            {CHANNELS.map((channel, index) => (
              <MenuItem key={channel} disabled={index === 0} onClick={() => setLast(channel)}>
                {channel}
              </MenuItem>
            ))}
          </Submenu>
          <Submenu label="Недоступно" disabled />
          <MenuItem disabled>Заблокировано</MenuItem>
          <MenuItem danger onClick={() => setLast('выгнать')}>
            Выгнать
          </MenuItem>
        </ContextMenu>
      </GalleryRow>
    </GallerySection>
  );
}
