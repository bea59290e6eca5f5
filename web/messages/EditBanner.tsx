import { useTranslation } from 'react-i18next';
import type { EditingPost } from '../data';
import { unescapeMarkup } from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { IconButton } from '../ui';
import { AttachmentImage } from './AttachmentImage';

/** Above the editor while a message is edited: what is being edited, and the way out. */
export function EditBanner({ post, onCancel }: { post: EditingPost; onCancel: () => void }) {
  const { t } = useTranslation(undefined, { i18n });
  const firstLine = unescapeMarkup(post.content).split('\n')[0];
  const preview = post.attachment && post.content.trim() === '' ? t('composer.editingImage') : firstLine;
  return (
    <div className="EditBanner" data-testid="edit-banner">
      {post.attachment ? (
        <AttachmentImage channelId={post.channelId} messageId={post.id} attachment={post.attachment} maxWidth={32} maxHeight={32} interactive={false} className="EditBanner-thumbnail" />
      ) : null}
      <div className="EditBanner-text">
        <span className="EditBanner-label">{t('composer.editingLabel')}</span>
        <span className="EditBanner-preview">{preview}</span>
      </div>
      <IconButton iconName="x" isControl type="button" title={t('composer.cancelEdit')} aria-label={t('composer.cancelEdit')} onClick={onCancel} />
    </div>
  );
}
