// The servers feature: servers and memberships, channels, members, events, voice presence, the
// rail, the parts of the server page and the channel's loader. Loading it hands its operations to the data layer.
import './provideServerNeighbours';

export { ServerRails } from './rail/ServerRails';
export { channelLoader } from './channelRoute';
export { UnlockChannelDialogHost } from './locks/UnlockChannelDialogHost';
export { LockedChannelNotice } from './locks/LockedChannelNotice';
export { openUnlockChannelDialog, unlockChannelById } from './locks/channelUnlock';
export * from './channels';
export * from './serverRecords';
export { markServerLeft, onServerLeft } from './serverMemberships';
export * from './serversApi';
export { useMyServers, useServer, useServerVoiceGrants } from './useMyServers';
export * from './members';
export * from './memberOrder';
export * from './serverEvents';
export * from './voicePresence';
export { ServerAvatar } from './display/ServerAvatar';
export { ServerCover } from './display/ServerCover';
export { MemberCount } from './display/MemberCount';
export { ChannelLabel } from './channelList/ChannelLabel';
export { SERVER_GAME_TAGS, gameTagLabel, localeFlag } from './gameTags';
