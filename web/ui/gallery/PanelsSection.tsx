import { useState } from 'react';
import { PanelHeader } from '../panels/PanelHeader';
import { ResizeHandle } from '../panels/ResizeHandle';
import { RightPanelToggle } from '../panels/RightPanelToggle';
import { ScreenHeader } from '../panels/ScreenHeader';
import { ScreenStack } from '../panels/ScreenStack';
import { StateMessage } from '../placeholders/StateMessage';
import { ZeroState } from '../placeholders/ZeroState';
import { CopyField } from '../rows/CopyField';
import { SettingsGroup } from '../rows/SettingsGroup';
import { SettingsRow } from '../rows/SettingsRow';
import { UnreadDot } from '../rows/UnreadDot';
import { Button } from '../buttons/Button';
import { Switch } from '../fields/Switch';
import { GalleryRow, GallerySection } from './GallerySection';

export function PanelsSection() {
  const [screen, setScreen] = useState('root');
  const [sound, setSound] = useState(true);
  return (
    <GallerySection id="panels" title="Панели, строки и заглушки">
      <div className="KitGallery-grid">
        <div className="KitGallery-panel KitGallery-sidePanel">
          <PanelHeader>
            <RightPanelToggle>
              <strong>Заголовок панели</strong>
            </RightPanelToggle>
          </PanelHeader>
          <ScreenStack
            className="KitGallery-screens"
            active={screen}
            screens={{
              root: (
                <SettingsGroup>
                  <SettingsRow label="Участники" iconName="group" chevron onClick={() => setScreen('members')} />
                  <SettingsRow label="События" iconName="calendar" right="3" chevron onClick={() => setScreen('events')} />
                  <SettingsRow label="Звук" iconName="speaker" right={<Switch checked={sound} onChange={setSound} />} />
                  <SettingsRow label="Недоступно" iconName="lock" onClick={() => {}} disabled />
                  <SettingsRow label="Покинуть сервер" iconName="delete" danger onClick={() => {}} />
                </SettingsGroup>
              ),
              members: (
                <div className="KitGallery-screen">
                  <ScreenHeader title="Участники" backLabel="Назад" onBack={() => setScreen('root')} right="12" />
                  <CopyField text="vorn.example/invite/abc" copyLabel="Копировать" copyAriaLabel="Копировать ссылку" />
                  <CopyField text="@server" size="sm" copyLabel="Копировать" />
                </div>
              ),
              events: (
                <div className="KitGallery-screen">
                  <ScreenHeader title="События сервера с очень длинным названием" backLabel="Назад" onBack={() => setScreen('root')} />
                  <StateMessage message="Не удалось загрузить события" action={{ label: 'Повторить', onClick: () => {} }} secondaryAction={{ label: 'Назад', onClick: () => setScreen('root') }} />
                </div>
              ),
            }}
          />
          <ResizeHandle side="right" onMouseDown={() => {}} />
        </div>
        <div className="KitGallery-panel">
          <ZeroState title="Здесь пока пусто" subtitle={'Создайте первый канал,\nчтобы начать общение'}>
            <Button type="button" size="md">
              Создать канал
            </Button>
          </ZeroState>
        </div>
      </div>
      <GalleryRow label="UnreadDot">
        <span className="KitGallery-dotRow">
          # общий
          <UnreadDot />
        </span>
        <span className="KitGallery-dotIcon">
          <UnreadDot variant="icon" />
        </span>
      </GalleryRow>
    </GallerySection>
  );
}
