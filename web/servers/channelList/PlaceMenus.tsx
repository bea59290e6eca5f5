import { useTranslation } from 'react-i18next';
import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { i18n } from '../../platform/i18n/i18n';
import { MenuItem, MenuLabel } from '../../ui/context-menu';
import { useLayersStore } from '../../ui/modal';
import { isTextChannel } from '../channels';
import {
  ChannelSettingsForm,
  channelSettingsModalOptions,
  CreateRoomForm,
  createRoomModalOptions,
  RoomSettingsForm,
  roomSettingsModalOptions,
  useDeleteChannel,
  useDeleteRoom,
} from '../channelForms';

// The right-click menus of channel and room rows. Every member sees the same items: the service
// refuses what the member may not do, and the form or the delete flow tells them so.

/** A channel's menu: create a room (text channels), its settings, delete it. */
export function ChannelMenuItems({ channel }: { channel: ServerChannel }) {
  const { t } = useTranslation(undefined, { i18n });
  const deleteChannel = useDeleteChannel();
  return (
    <>
      <MenuLabel>{channel.name}</MenuLabel>
      {isTextChannel(channel) && (
        <MenuItem onClick={() => useLayersStore.getState().show(<CreateRoomForm parentId={channel.id} />, createRoomModalOptions())}>{t('channelContextMenu.createRoom')}</MenuItem>
      )}
      <MenuItem onClick={() => useLayersStore.getState().show(<ChannelSettingsForm channel={channel} />, channelSettingsModalOptions())}>{t('channelContextMenu.settings')}</MenuItem>
      <MenuItem danger onClick={() => void deleteChannel(channel)}>
        {t('channelContextMenu.delete')}
      </MenuItem>
    </>
  );
}

/** A room's menu: its settings, delete it. */
export function RoomMenuItems({ room }: { room: ServerChannel }) {
  const { t } = useTranslation(undefined, { i18n });
  const deleteRoom = useDeleteRoom();
  return (
    <>
      <MenuLabel>{room.name}</MenuLabel>
      <MenuItem onClick={() => useLayersStore.getState().show(<RoomSettingsForm room={room} />, roomSettingsModalOptions())}>{t('roomContextMenu.settings')}</MenuItem>
      <MenuItem danger onClick={() => void deleteRoom(room)}>
        {t('roomContextMenu.delete')}
      </MenuItem>
    </>
  );
}
