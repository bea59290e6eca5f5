import { useState, type RefObject } from 'react';
import { useTranslation } from 'react-i18next';
import { EmojiPicker } from '../emoji';
import { insertEmojiAtCaret } from '../messageFormat';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { IconButton, Popover } from '../ui';
import { rememberCaret, restoreCaret } from './editorCaret';

/** The emoji button of an editor: the chosen emoji goes in where the caret stood, and joins the recent ones. */
export function EditorEmojiButton({ editorRef, disabled = false }: { editorRef: RefObject<HTMLDivElement | null>; disabled?: boolean }) {
  const { t } = useTranslation(undefined, { i18n });
  const [open, setOpen] = useState(false);
  const recentEmojis = useUserSettingsStore((state) => state.settings.ui.recentEmojis);

  const insert = (emoji: string) => {
    const editor = editorRef.current;
    if (!editor) return;
    restoreCaret(editor);
    insertEmojiAtCaret(editor, emoji);
    rememberCaret(editor);
    useUserSettingsStore.getState().pushRecentEmoji(emoji);
    setOpen(false);
  };

  return (
    <Popover
      open={open}
      onOpenChange={setOpen}
      placement="top-end"
      trigger={(props) => <IconButton iconName="smile" aria-label={t('composer.emojiPicker')} type="button" disabled={disabled} {...props} />}
    >
      <EmojiPicker onSelect={insert} recent={recentEmojis} />
    </Popover>
  );
}
