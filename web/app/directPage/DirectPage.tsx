import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { Outlet, useParams } from 'react-router';
import { CurrentUserPanelHeader } from '../../account/CurrentUserPanelHeader';
import { useDmChannelsStore } from '../../data/stores/useDmChannelsStore';
import { MediaGallery } from '../../gallery/MediaGallery';
import { LazyMessageComposer } from '../../messages/LazyMessageComposer';
import { i18n } from '../../platform/i18n/i18n';
import { LeftPanel } from '../../ui/layout/LeftPanel';
import { MainPanel } from '../../ui/layout/MainPanel';
import { RightPanel } from '../../ui/layout/RightPanel';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { ScreenHeader, ScreenStack } from '../../ui/panels';
import { ComposerBar } from '../../voice';
import { DmProfilePanel } from '../../direct/DmProfilePanel';
import { DmSidebar } from '../../direct/DmSidebar';
import '../../direct/direct.css';

type Screen = 'root' | 'media';

/**
 * The direct messages: conversations on the left, the open one in the middle with the composer and
 * the voice controls under it, its peer on the right.
 */
export function DirectPage() {
  const { t } = useTranslation(undefined, { i18n });
  const { channelId } = useParams();
  const rightPanelRendered = useUserSettingsStore((state) => state.rightPanelRendered);
  const peer = useDmChannelsStore((state) => (channelId && Object.hasOwn(state.byId, channelId) ? state.byId[channelId].recipients.at(0) : undefined));
  const [screen, setScreen] = useState<Screen>('root');

  useEffect(() => setScreen('root'), [channelId]);

  const header =
    screen === 'media' ? <ScreenHeader title={t('profilePanel.media')} backLabel={t('profilePanel.back')} onBack={() => setScreen('root')} /> : undefined;

  return (
    <>
      <LeftPanel header={<CurrentUserPanelHeader />}>
        <DmSidebar />
      </LeftPanel>
      <MainPanel>
        <div className="DirectPage-row" data-right-panel={rightPanelRendered || undefined}>
          <div className="DirectPage-outlet" data-outlet-shell="">
            <Outlet />
          </div>
          {rightPanelRendered && (
            <RightPanel padded={false} header={header}>
              {peer && (
                <ScreenStack
                  className="DirectPage-screens"
                  active={screen}
                  screens={{
                    root: <DmProfilePanel user={peer} channelId={channelId} onOpenMedia={() => setScreen('media')} />,
                    media: <MediaGallery channelId={channelId ?? ''} active={screen === 'media'} />,
                  }}
                />
              )}
            </RightPanel>
          )}
        </div>
        {channelId ? (
          <ComposerBar>
            <LazyMessageComposer />
          </ComposerBar>
        ) : null}
      </MainPanel>
    </>
  );
}
