import { useLayersStore } from '../../ui/modal';
import { createChannelModalOptions } from './channelModalOptions';
import { CreateChannelForm } from './CreateChannelForm';

/** Shows the create-channel form over the server page. */
export function openCreateChannel(): void {
  useLayersStore.getState().show(<CreateChannelForm />, createChannelModalOptions());
}
