import { useCallback, useEffect, useRef, useState, type ChangeEvent, type FormEvent, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import { ApiError, ApiErrorCode, pendingPostFromSendResult, useMessagesStore, type Attachment, type EditingPost } from '../data';
import { useSessionStore } from '../data/session/useSessionStore';
import {
  composerHtmlToMessageContent,
  extractMentions,
  messageContentToComposerHtml,
  placeCaretAtEnd,
  type MentionSet,
} from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { IconButton, Toast } from '../ui';
import { AttachmentSendDialog } from './AttachmentSendDialog';
import { refusedConversationText, useBlockedByMe } from './conversationBlock';
import { EditorEmojiButton } from './EditorEmojiButton';
import { EditBanner } from './EditBanner';
import { loadToNewest } from './feedPaging';
import { ALLOWED_IMAGE_TYPES } from './imagePreparation';
import { useMentionNameResolver } from './mentionCandidates';
import { MentionSuggestions } from './MentionSuggestions';
import { editMessage, sendMessage } from './messageApi';
import { MessageEditor } from './MessageEditor';
import { pickImageFile } from './pickImageFile';
import { sameMentionSet } from './sameMentionSet';
import { useMentionAutocomplete } from './useMentionAutocomplete';
import './composer.css';

// Each picture gets a dialog of its own, even the same file chosen again.
const dialogKeys = new WeakMap<File, number>();
let dialogCount = 0;
function dialogKey(file: File): number {
  if (!dialogKeys.has(file)) dialogKeys.set(file, ++dialogCount);
  return dialogKeys.get(file)!;
}

/**
 * The message field under the feed: Enter sends, Shift, Ctrl or Meta with Enter starts a new line;
 * "@" offers people to mention; a pasted, dropped or chosen picture opens the send dialog; a
 * message put into edit mode from the feed is edited here in place.
 */
export function Composer({ serverId, channelId }: { serverId: string; channelId: string }) {
  const { t } = useTranslation(undefined, { i18n });
  const editor = useRef<HTMLDivElement>(null);
  const fileInput = useRef<HTMLInputElement>(null);
  const me = useSessionStore((state) => state.me);
  const selfId = me ? String(me.id) : null;
  const editingPost = useMessagesStore((state) => (state.editingPost?.channelId === channelId ? state.editingPost : null));
  const pendingFile = useMessagesStore((state) => state.pendingAttachmentFile);
  const blocked = useBlockedByMe(channelId);
  const editing = editingPost !== null;
  const mentions = useMentionAutocomplete({ boxRef: editor, serverId, channelId, selfId, disabled: editing });
  const resolveName = useMentionNameResolver(serverId, channelId, me);
  const [toast, setToast] = useState<string | null>(null);
  const closeToast = useCallback(() => setToast(null), []);
  // The mentions of the message as it was opened for editing: an edit may not change them.
  const initialMentions = useRef<MentionSet | null>(null);
  const sending = useRef(false);

  const empty = () => {
    if (editor.current) editor.current.textContent = '';
  };

  useEffect(() => {
    const element = editor.current;
    if (!editingPost || !element) return;
    element.innerHTML = messageContentToComposerHtml(editingPost.content, {
      mentionEveryone: editingPost.mentionEveryone,
      // A mention the post does not list (written through the API) is still a person the feed names.
      mentionName: (id) => {
        const user = editingPost.mentions.find((mention) => String(mention.id) === id);
        return user ? user.displayName || user.username || resolveName(id) || t('mentions.unknownMember') : resolveName(id);
      },
    });
    initialMentions.current = extractMentions(element.innerHTML);
    element.focus();
    placeCaretAtEnd(element);
    // Only a different message refills the editor; names resolved later do not.
  }, [editingPost?.id]);

  const cancelEdit = () => {
    useMessagesStore.getState().setEditingPost(null);
    empty();
  };

  const submitEdit = async (post: EditingPost, content: string, current: MentionSet) => {
    if (content === '' && !post.attachment) return;
    if (initialMentions.current && !sameMentionSet(initialMentions.current, current)) {
      setToast(t('composer.mentionsLocked'));
      return;
    }
    try {
      await editMessage(post.serverId, post.channelId, post.id, content);
      if (useMessagesStore.getState().editingPost?.id === post.id) useMessagesStore.getState().setEditingPost(null);
      empty();
    } catch (error) {
      console.error('edit_message failed', error);
    }
  };

  const submit = async (event?: FormEvent) => {
    event?.preventDefault();
    const element = editor.current;
    if (!element || blocked) return;
    const html = element.innerHTML;
    const content = composerHtmlToMessageContent(html);
    const mentionSet = extractMentions(html);
    if (editingPost) return submitEdit(editingPost, content, mentionSet);
    if (content === '' || !me) return;
    if (mentionSet.everyone && !mentions.canMentionEveryone) {
      setToast(t('composer.everyoneNotAllowed'));
      return;
    }
    // One send per composed message: a second Enter before the reply would post it twice.
    if (sending.current) return;
    sending.current = true;
    try {
      const result = await sendMessage(serverId, channelId, content, undefined, mentionSet);
      const post = pendingPostFromSendResult(channelId, content, result, me, undefined, mentions.resolveUsers(mentionSet.userIds), mentionSet.everyone);
      empty();
      await loadToNewest(channelId);
      const store = useMessagesStore.getState();
      store.addChannelPost(channelId, post);
      store.requestScrollToBottom();
    } catch (error) {
      // The text stays for another try.
      console.error('send_message failed', error);
      if (error instanceof ApiError && error.code === ApiErrorCode.PERMISSION_DENIED) {
        const refused = refusedConversationText(t, channelId);
        if (refused) setToast(refused);
      }
    } finally {
      sending.current = false;
    }
  };

  const sendAttachment = async (file: File, content: string, attachment: Attachment, mentionSet: MentionSet) => {
    if (!me) return;
    const result = await sendMessage(serverId, channelId, content, attachment.id, mentionSet);
    await loadToNewest(channelId);
    const store = useMessagesStore.getState();
    store.addChannelPost(
      channelId,
      pendingPostFromSendResult(channelId, content, result, me, attachment, mentions.resolveUsers(mentionSet.userIds), mentionSet.everyone),
    );
    // An answer that comes after this dialog was replaced by a newer picture leaves the newer one open.
    if (store.pendingAttachmentFile === file) store.setPendingAttachmentFile(null);
    store.requestScrollToBottom();
  };

  const onKey = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'Escape' || !editingPost) return false;
    event.preventDefault();
    cancelEdit();
    return true;
  };

  const onFiles = (data: DataTransfer) => {
    if (editing) return false;
    const { file, refusal } = pickImageFile(data);
    if (file) useMessagesStore.getState().setPendingAttachmentFile(file);
    else if (refusal) setToast(t(refusal));
    return !!file || !!refusal;
  };

  const onFileChosen = (event: ChangeEvent<HTMLInputElement>) => {
    const { file, refusal } = pickImageFile(event.target);
    if (file) useMessagesStore.getState().setPendingAttachmentFile(file);
    else if (refusal) setToast(t(refusal));
    // Choosing the same file again fires once more.
    event.target.value = '';
  };

  const placeholder = blocked
    ? t('userBlock.blockedByMe')
    : editingPost?.attachment && editingPost.content.trim() === ''
      ? t('composer.captionPlaceholder')
      : t('composer.placeholder');

  return (
    <>
      <form className="Composer" onSubmit={(event) => void submit(event)} data-editing={editing || undefined}>
        {blocked ? <div className="Composer-blocked">{t('userBlock.blockedByMe')}</div> : null}
        {editingPost ? <EditBanner post={editingPost} onCancel={cancelEdit} /> : null}
        <div className="Composer-row">
          <input ref={fileInput} type="file" hidden accept={ALLOWED_IMAGE_TYPES.join(',')} onChange={onFileChosen} />
          <IconButton
            iconName="attach"
            type="button"
            aria-label={t('composer.attach')}
            title={blocked ? t('userBlock.blockedByMe') : editing ? t('composer.attachWhileEditing') : t('composer.attach')}
            disabled={editing || blocked}
            onClick={() => fileInput.current?.click()}
          />
          <MessageEditor
            editorRef={editor}
            className="Composer-editor"
            placeholder={placeholder}
            editable={!blocked}
            mentions={mentions}
            onSubmit={() => void submit()}
            onKey={onKey}
            onFiles={onFiles}
          />
          <div className="Composer-actions">
            <EditorEmojiButton editorRef={editor} disabled={blocked} />
            {editing ? (
              <IconButton iconName="checkbox" isControl aria-label={t('composer.saveEdit')} type="submit" />
            ) : (
              <IconButton iconName="send" aria-label={t('composer.send')} type="submit" disabled={blocked} />
            )}
          </div>
        </div>
      </form>
      <MentionSuggestions controller={mentions} />
      {pendingFile && channelId ? (
        <AttachmentSendDialog
          key={dialogKey(pendingFile)}
          file={pendingFile}
          channelId={channelId}
          serverId={serverId}
          onCancel={() => useMessagesStore.getState().setPendingAttachmentFile(null)}
          onSend={(content, attachment, mentionSet) => sendAttachment(pendingFile, content, attachment, mentionSet)}
        />
      ) : null}
      <Toast open={toast !== null} message={toast} variant="neutral" onClose={closeToast} />
    </>
  );
}
