import { useRef, useState, type FormEvent, type KeyboardEvent } from 'react';
import { pendingPostFromSendResult, useMessagesStore } from '../data';
import { useSessionStore } from '../data/session/useSessionStore';
import { EmojiPicker } from '../emoji';
import { composerHtmlToMessageContent, extractMentions, insertEmojiAtCaret, insertLineBreakAtCaret, isEditorEmpty } from '../messaging';
import { useUserSettingsStore } from '../shell/settings/useUserSettingsStore';
import { IconButton, Popover } from '../ui';
import { sendMessage } from './messageApi';

/** The message field under the feed: Enter sends, Shift, Ctrl or Meta with Enter starts a new line. */
export function Composer({ serverId, channelId }: { serverId: string; channelId: string }) {
  const editor = useRef<HTMLDivElement>(null);
  const [empty, setEmpty] = useState(true);
  const sending = useRef(false);
  const [pickerOpen, setPickerOpen] = useState(false);
  const recentEmojis = useUserSettingsStore((state) => state.settings.ui.recentEmojis);
  // Where the caret stood when the editor lost focus to the emoji button.
  const savedCaret = useRef<Range | null>(null);

  const rememberCaret = () => {
    const selection = window.getSelection();
    const range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
    savedCaret.current = range && editor.current?.contains(range.startContainer) ? range.cloneRange() : null;
  };

  const insertEmoji = (emoji: string) => {
    const element = editor.current;
    if (!element) return;
    element.focus();
    const selection = window.getSelection();
    if (savedCaret.current && selection) {
      selection.removeAllRanges();
      selection.addRange(savedCaret.current);
    } else if (selection) {
      selection.selectAllChildren(element);
      selection.collapseToEnd();
    }
    insertEmojiAtCaret(element, emoji);
    rememberCaret();
    useUserSettingsStore.getState().pushRecentEmoji(emoji);
    setPickerOpen(false);
  };

  const clearWhenEmpty = () => {
    const element = editor.current;
    if (!element) return;
    if (isEditorEmpty(element)) element.textContent = '';
    setEmpty(element.textContent === '');
  };

  const submit = async (event?: FormEvent) => {
    event?.preventDefault();
    const element = editor.current;
    const me = useSessionStore.getState().me;
    if (!element || !me || sending.current) return;
    const html = element.innerHTML;
    const content = composerHtmlToMessageContent(html);
    if (content.trim() === '') return;
    const mentions = extractMentions(html);
    sending.current = true;
    try {
      const result = await sendMessage(serverId, channelId, content, undefined, mentions);
      const post = pendingPostFromSendResult(channelId, content, result, me, undefined, [], mentions.everyone);
      const store = useMessagesStore.getState();
      store.addChannelPost(channelId, post);
      store.requestScrollToBottom();
      element.textContent = '';
      setEmpty(true);
    } catch (error) {
      // The text stays for another try.
      console.error('send_message failed', error);
    } finally {
      sending.current = false;
    }
  };

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
    event.preventDefault();
    if (event.shiftKey || event.ctrlKey || event.metaKey) {
      insertLineBreakAtCaret();
      event.currentTarget.dispatchEvent(new Event('input', { bubbles: true }));
    } else {
      void submit();
    }
  };

  return (
    <form className="Composer" onSubmit={(event) => void submit(event)}>
      <div
        ref={editor}
        className="Composer-editor"
        role="textbox"
        aria-multiline="true"
        aria-label="Введите сообщение"
        data-placeholder="Введите сообщение"
        data-empty={empty || undefined}
        contentEditable
        suppressContentEditableWarning
        spellCheck={false}
        onKeyDown={onKeyDown}
        onInput={clearWhenEmpty}
        onBlur={() => {
          rememberCaret();
          clearWhenEmpty();
        }}
      />
      <div className="Composer-actions">
        <Popover
          open={pickerOpen}
          onOpenChange={setPickerOpen}
          placement="top-end"
          trigger={(props) => <IconButton iconName="smile" aria-label="Emoji picker" type="button" {...props} />}
        >
          <EmojiPicker onSelect={insertEmoji} recent={recentEmojis} />
        </Popover>
        <IconButton iconName="send" aria-label="Отправить" type="submit" />
      </div>
    </form>
  );
}
