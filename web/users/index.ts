export { openUserPopover } from '../data/stores/openUserPopover';
export { UserPopoverHost } from './UserPopoverHost';
export { UserHandle } from './UserHandle';
export { MemberTagEditor, TAG_SAVE_ERROR, type MemberTagEditorProps } from './MemberTagEditor';
export { MEMBER_TAG_MAX_LENGTH } from './memberTag';
export { moveMemberVoice, setMemberVoiceMuted, setServerMemberTag } from './memberModerationApi';
export { ParticipantContextMenu, type ParticipantContextMenuProps } from './ParticipantContextMenu';
export { useParticipantModeration } from './useParticipantModeration';
export { useMoveTargets } from './useMoveTargets';
