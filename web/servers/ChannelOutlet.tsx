import { lazy, Suspense, useCallback, useEffect } from 'react';
import { useParams } from 'react-router';
import { useChannelLocksStore } from '../data/stores/useChannelLocksStore';
import { PanelHeader, RightPanelToggle } from '../ui/panels';
import { checkChannelAccess } from './channelRoute';
import './page/serverPage.css';
import { findChannel } from './channels';
import { unlockChannelById } from './locks/channelUnlock';
import { LockedChannelNotice } from './locks/LockedChannelNotice';

// The feed with its composer and emoji load when a channel first opens, not with the server page.
const ChannelPage = lazy(async () => ({ default: (await import('../messages/ChannelPage')).ChannelPage }));

/**
 * The open channel's place in the server page: the lock or 18+ notice when the channel is closed
 * to the user (a locked one asks for its password at once), else its message feed (a room shows
 * its parent channel's messages).
 */
export function ChannelOutlet() {
  const { serverId = '0', channelId = '', roomId } = useParams();
  const openId = roomId ?? channelId;
  const block = useChannelLocksStore((state) => state.blocks[openId]);

  const check = useCallback(async () => {
    const found = await checkChannelAccess(openId);
    if (found === 'locked' && (await unlockChannelById(openId))) await checkChannelAccess(openId);
  }, [openId]);

  useEffect(() => {
    void check();
  }, [check]);

  const name = findChannel(openId)?.name ?? '';
  return (
    <>
      <PanelHeader>
        <span className="ChannelOutlet-name"># {name}</span>
        <RightPanelToggle />
      </PanelHeader>
      {block ? (
        <LockedChannelNotice channelId={openId} block={block} onUnlocked={() => void checkChannelAccess(openId)} />
      ) : (
        <Suspense fallback={null}>
          <ChannelPage serverId={serverId} channelId={channelId} />
        </Suspense>
      )}
    </>
  );
}
