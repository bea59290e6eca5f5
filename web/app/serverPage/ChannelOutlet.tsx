import { lazy, Suspense, useCallback, useEffect } from 'react';
import { useParams } from 'react-router';
import { useChannelLocksStore } from '../../data/stores/useChannelLocksStore';
import { useChannelsStore } from '../../data/stores/useChannelsStore';
import { ChannelHeader } from '../../messages/ChannelHeader';
import { checkChannelAccess } from '../../servers/channelRoute';
import { unlockChannelById } from '../../servers/locks/channelUnlock';
import { LockedChannelNotice } from '../../servers/locks/LockedChannelNotice';

// The feed and its message rendering load when a channel first opens, not with the server page.
const ChannelPage = lazy(async () => ({ default: (await import('../../messages/ChannelPage')).ChannelPage }));

/**
 * The open channel's place in the server page: under the channel's header the lock or 18+ notice
 * when the channel is closed to the user (a locked one asks for its password at once), else its
 * message page (a room shows its parent channel's messages).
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

  const channel = useChannelsStore((state) => state.byId[channelId]);
  return block ? (
    <>
      <ChannelHeader channel={channel} />
      <LockedChannelNotice channelId={openId} block={block} onUnlocked={() => void checkChannelAccess(openId)} />
    </>
  ) : (
    <Suspense fallback={null}>
      <ChannelPage serverId={serverId} channelId={channelId} />
    </Suspense>
  );
}
