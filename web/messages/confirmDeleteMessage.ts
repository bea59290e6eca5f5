import { i18n } from '../platform/i18n/i18n';
import { confirm } from '../ui/modal';
import { deleteMessage } from './messageApi';

/** Asks first; the post leaves the feed when the service tells of the deletion. */
export async function confirmDeleteMessage(serverId: string, channelId: string, postId: string): Promise<void> {
  const t = i18n.t.bind(i18n);
  const accepted = await confirm({
    title: t('messageActions.deleteTitle'),
    description: t('messageActions.deleteDescription'),
    confirmLabel: t('messageActions.deleteConfirm'),
    cancelLabel: t('messageActions.deleteCancel'),
    variant: 'danger',
  });
  if (!accepted) return;
  try {
    await deleteMessage(serverId, channelId, postId);
  } catch (error) {
    console.error('delete_message failed', error);
  }
}
