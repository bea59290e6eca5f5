// Creating, changing and deleting channels and rooms, each form shown as a modal layer.
export { CreateChannelForm } from './CreateChannelForm';
export { ChannelSettingsForm } from './ChannelSettingsForm';
export { CreateRoomForm } from './CreateRoomForm';
export { RoomSettingsForm } from './RoomSettingsForm';
export { useDeleteChannel, useDeleteRoom } from './useDeleteChannel';
export { channelSettingsModalOptions, createChannelModalOptions, createRoomModalOptions, roomSettingsModalOptions } from './channelModalOptions';
export { openCreateChannel } from './openCreateChannel';
