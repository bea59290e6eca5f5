import { i18n } from '../../platform/i18n/i18n';
import type { LayerOptions } from '../../ui/modal';

// The four channel and room layers: a title, closed by the overlay and by Escape.

const layer = (titleKey: string): LayerOptions => ({ title: i18n.t(titleKey), closeOnOverlayClick: true, closeOnEsc: true });

export const createChannelModalOptions = (): LayerOptions => layer('createChannel.title');
export const channelSettingsModalOptions = (): LayerOptions => layer('channelSettings.title');
export const createRoomModalOptions = (): LayerOptions => layer('createRoom.title');
export const roomSettingsModalOptions = (): LayerOptions => layer('roomSettings.title');
