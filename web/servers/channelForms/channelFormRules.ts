import type { ServerChannel } from '../../data/stores/useChannelsStore';
import { CHANNEL_PASSWORD_MAX_LENGTH, CHANNEL_PASSWORD_MIN_LENGTH, ChannelType, type ChannelChanges } from '../channels';

// The channel form's vocabulary and the bodies it sends: what the user chose, turned into the
// API's keys (only what changed, for the settings).

export type ChannelKind = 'voice_text' | 'text';
export const CHANNEL_NAME_MIN_LENGTH = 3;
export const CHANNEL_NAME_MAX_LENGTH = 50;
export const CHANNEL_DESCRIPTION_MAX_LENGTH = 300;
export const DEFAULT_CHANNEL_ICON = 'bookmark';

export const kindToChannelType = (kind: ChannelKind): number => (kind === 'text' ? ChannelType.ANNOUNCEMENT : ChannelType.CHANNEL);
export const channelTypeToKind = (type: number | undefined): ChannelKind => (type === ChannelType.ANNOUNCEMENT ? 'text' : 'voice_text');

export interface ChannelFormValues {
  name: string;
  icon_sprite: { icon_id: string };
  description: string;
  adult_restriction: 'none' | 'adult';
  kind: ChannelKind;
  is_private: boolean;
  password: string;
}

export type ChannelFormMode = 'create' | 'settings';

export const NEW_CHANNEL_VALUES: ChannelFormValues = {
  name: '',
  icon_sprite: { icon_id: DEFAULT_CHANNEL_ICON },
  description: '',
  adult_restriction: 'none',
  kind: 'voice_text',
  is_private: false,
  password: '',
};

export function channelFormValues(channel: ServerChannel): ChannelFormValues {
  return {
    name: channel.name ?? '',
    icon_sprite: { icon_id: channel.icon_sprite?.icon_id || DEFAULT_CHANNEL_ICON },
    description: channel.description ?? '',
    adult_restriction: channel.adult_only ? 'adult' : 'none',
    kind: channelTypeToKind(channel.type),
    is_private: channel.is_private === true,
    password: '',
  };
}

export type ChannelNameError = 'nameRequired' | 'nameLength';

/** A blank name is a length fault, not a missing one: the field is not empty. */
export function channelNameError(name: string): ChannelNameError | undefined {
  if (name === '') return 'nameRequired';
  const length = name.trim().length;
  return length < CHANNEL_NAME_MIN_LENGTH || length > CHANNEL_NAME_MAX_LENGTH ? 'nameLength' : undefined;
}

/** Passwords are taken as typed; the settings of a channel that has one may leave it empty to keep it. */
export function channelPasswordError(password: string, mode: ChannelFormMode, hadPassword = false): 'passwordRequired' | 'passwordLength' | undefined {
  if (password === '') return mode === 'create' || !hadPassword ? 'passwordRequired' : undefined;
  return password.length < CHANNEL_PASSWORD_MIN_LENGTH || password.length > CHANNEL_PASSWORD_MAX_LENGTH ? 'passwordLength' : undefined;
}

export function createChannelBody(values: ChannelFormValues): Record<string, unknown> {
  return {
    name: values.name.trim(),
    icon_sprite: { icon_id: values.icon_sprite.icon_id },
    description: values.description,
    type: kindToChannelType(values.kind),
    private: values.is_private,
    ...(values.is_private && { password: values.password }),
    adult_only: values.adult_restriction === 'adult',
  };
}

export type ChangedFields = Partial<Record<keyof ChannelFormValues, unknown>>;

/** The keys the user changed, in the API's order; a typed password goes along whenever the lock is on. */
export function channelChangeSet(values: ChannelFormValues, changed: ChangedFields): ChannelChanges {
  return {
    ...(Boolean(changed.name) && { name: values.name.trim() }),
    ...(Boolean(changed.description) && { description: values.description }),
    ...(Boolean(changed.icon_sprite) && { icon_sprite: { icon_id: values.icon_sprite.icon_id } }),
    ...(Boolean(changed.adult_restriction) && { adult_only: values.adult_restriction === 'adult' }),
    ...(Boolean(changed.is_private) && { private: values.is_private }),
    ...(values.is_private && values.password !== '' && { password: values.password }),
  };
}
