import type { ClipboardEvent, DragEvent, KeyboardEvent, RefObject } from 'react';
import { insertLineBreakAtCaret, insertTransferredText, isEditorEmpty } from '../messageFormat';
import { rememberCaret } from './editorCaret';
import type { MentionController } from './useMentionAutocomplete';

export interface MessageEditorProps {
  editorRef: RefObject<HTMLDivElement | null>;
  placeholder: string;
  editable: boolean;
  mentions: MentionController;
  onSubmit: () => void;
  /** Keys after the mention popup had its turn and before Enter; true when taken. */
  onKey?: (event: KeyboardEvent<HTMLDivElement>) => boolean;
  /** Pasted or dropped data with files; true when taken (the text is then left alone). */
  onFiles?: (data: DataTransfer) => boolean;
  className?: string;
}

/** Emptied whenever it holds nothing visible, so that its placeholder shows again. */
function clearWhenEmpty(editor: HTMLElement): void {
  if (isEditorEmpty(editor)) editor.textContent = '';
}

/**
 * A rich-text message field (text, line breaks, links, mention chips): Enter submits, Shift, Ctrl
 * or Meta with Enter starts a new line, and pasted or dropped text comes in as the same markup.
 */
export function MessageEditor({ editorRef, placeholder, editable, mentions, onSubmit, onKey, onFiles, className }: MessageEditorProps) {
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (mentions.handleKeyDown(event)) return;
    if (onKey?.(event)) return;
    if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
    event.preventDefault();
    if (event.shiftKey || event.ctrlKey || event.metaKey) {
      insertLineBreakAtCaret();
      event.currentTarget.dispatchEvent(new Event('input', { bubbles: true }));
    } else {
      onSubmit();
    }
  };

  const transfer = (event: ClipboardEvent<HTMLDivElement> | DragEvent<HTMLDivElement>, data: DataTransfer | null) => {
    const editor = event.currentTarget;
    if (data && data.files.length > 0 && onFiles?.(data)) {
      event.preventDefault();
      return;
    }
    insertTransferredText(event.nativeEvent, editor);
    editor.dispatchEvent(new Event('input', { bubbles: true }));
  };

  return (
    <div
      ref={editorRef}
      className={['MessageEditor', className].filter(Boolean).join(' ')}
      role="textbox"
      aria-multiline="true"
      aria-label={placeholder}
      data-placeholder={placeholder}
      contentEditable={editable}
      suppressContentEditableWarning
      spellCheck={false}
      onKeyDown={onKeyDown}
      onKeyUp={mentions.refresh}
      onMouseUp={mentions.refresh}
      onInput={(event) => {
        clearWhenEmpty(event.currentTarget);
        mentions.refresh();
      }}
      onBlur={(event) => {
        rememberCaret(event.currentTarget);
        mentions.close();
        clearWhenEmpty(event.currentTarget);
      }}
      onPaste={(event) => transfer(event, event.clipboardData)}
      onDrop={(event) => transfer(event, event.dataTransfer)}
    />
  );
}
