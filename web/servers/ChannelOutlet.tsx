import { useCallback, useEffect } from 'react';
import { useParams } from 'react-router';
import { useChannelLocksStore } from '../data/stores/useChannelLocksStore';
import { PanelHeader, RightPanelToggle } from '../ui/panels';
import { ZeroState } from '../ui/placeholders';
import { checkChannelAccess } from './channelRoute';
import './page/serverPage.css';
import { findChannel } from './channels';
import { unlockChannelById } from './locks/channelUnlock';
import { LockedChannelNotice } from './locks/LockedChannelNotice';

/**
 * The open channel's place in the server page until its message feed exists: the lock or 18+
 * notice when the channel is closed to the user (a locked one asks for its password at once),
 * else the channel's name over an empty area.
 */
export function ChannelOutlet() {
  const { channelId = '', roomId } = useParams();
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
        <ZeroState title={`# ${name}`} subtitle="Сообщения канала появятся здесь в следующей версии" />
      )}
    </>
  );
}
