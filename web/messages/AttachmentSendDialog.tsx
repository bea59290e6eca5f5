import { useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { randomId, type Attachment } from '../data';
import { useSessionStore } from '../data/session/useSessionStore';
import { composerHtmlToMessageContent, extractMentions, type MentionSet } from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { Button, Modal } from '../ui';
import { uploadAttachment } from './attachmentApi';
import { AttachmentError, attachmentErrorMessage } from './attachmentErrors';
import { refusedConversationText } from './conversationBlock';
import { EditorEmojiButton } from './EditorEmojiButton';
import { prepareImageAttachment } from './imagePreparation';
import { MentionSuggestions } from './MentionSuggestions';
import { MessageEditor } from './MessageEditor';
import { useMentionAutocomplete } from './useMentionAutocomplete';
import './composer.css';

export interface AttachmentSendDialogProps {
  file: File;
  channelId: string;
  /** "0" outside a server. */
  serverId: string;
  onCancel: () => void;
  /** Sends the message; a failure stays in the dialog. */
  onSend: (content: string, attachment: Attachment, mentions: MentionSet) => Promise<void>;
}

/** A chosen, pasted or dropped picture with its caption: prepared, uploaded and sent on "Отправить". */
export function AttachmentSendDialog({ file, channelId, serverId, onCancel, onSend }: AttachmentSendDialogProps) {
  const { t } = useTranslation(undefined, { i18n });
  const selfId = useSessionStore((state) => (state.me ? String(state.me.id) : null));
  const caption = useRef<HTMLDivElement>(null);
  const mentions = useMentionAutocomplete({ boxRef: caption, serverId, channelId, selfId });
  const [sending, setSending] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [previewUrl, setPreviewUrl] = useState<string | null>(null);
  // One key for every attempt on this picture, so that the service can tell a retry from a new upload.
  const idempotencyKey = useRef(randomId());
  const running = useRef(false);
  // Set when the dialog is cancelled or goes away: an attempt still running then sends nothing.
  const abort = useRef(new AbortController());

  useEffect(() => {
    const url = URL.createObjectURL(file);
    setPreviewUrl(url);
    return () => URL.revokeObjectURL(url);
  }, [file]);

  useEffect(() => {
    caption.current?.focus();
    const controller = abort.current;
    return () => controller.abort();
  }, []);

  const cancel = () => {
    abort.current.abort();
    onCancel();
  };

  const send = async () => {
    if (running.current || !caption.current) return;
    const html = caption.current.innerHTML;
    const content = composerHtmlToMessageContent(html);
    const mentionSet = extractMentions(html);
    if (mentionSet.everyone && !mentions.canMentionEveryone) {
      setError(t('composer.everyoneNotAllowed'));
      return;
    }
    const { signal } = abort.current;
    running.current = true;
    setSending(true);
    setError(null);
    try {
      const prepared = await prepareImageAttachment(file);
      if (signal.aborted) return;
      const attachment = await uploadAttachment(channelId, prepared, { signal, idempotencyKey: idempotencyKey.current });
      if (signal.aborted) return;
      await onSend(content, attachment, mentionSet);
    } catch (failure) {
      if (signal.aborted) return;
      console.error('attachment send failed', failure);
      if (failure instanceof AttachmentError && failure.code === 'unavailable') idempotencyKey.current = randomId();
      const refused = failure instanceof AttachmentError && failure.code === 'unavailable' ? refusedConversationText(t, channelId) : undefined;
      setError(refused ?? attachmentErrorMessage(failure));
    } finally {
      running.current = false;
      if (!signal.aborted) setSending(false);
    }
  };

  return (
    <Modal
      open
      title={t('attachmentDialog.title')}
      onClose={cancel}
      closeOnEsc={!sending}
      closeOnOverlayClick={!sending}
      bodyClassName="AttachmentSendDialog"
      footer={
        <>
          <Button type="button" variant="outlined" size="md" onClick={cancel}>
            {t('attachmentDialog.cancel')}
          </Button>
          <Button type="button" size="md" disabled={sending} onClick={() => void send()}>
            {sending ? t('attachmentDialog.sending') : t('attachmentDialog.send')}
          </Button>
        </>
      }
    >
      {previewUrl ? <img className="AttachmentSendDialog-preview" src={previewUrl} alt="" /> : null}
      <div className="AttachmentSendDialog-caption">
        <MessageEditor
          editorRef={caption}
          className="AttachmentSendDialog-editor"
          placeholder={t('composer.captionPlaceholder')}
          editable={!sending}
          mentions={mentions}
          onSubmit={() => void send()}
          // Files in the caption's data are not attachments: only their text comes in.
          onFiles={() => false}
        />
        <EditorEmojiButton editorRef={caption} disabled={sending} />
      </div>
      {error ? (
        <div className="AttachmentSendDialog-error" role="alert">
          {error}
        </div>
      ) : null}
      <MentionSuggestions controller={mentions} />
    </Modal>
  );
}
