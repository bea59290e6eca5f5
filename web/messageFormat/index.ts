// The one message-content and composer-markup module of the composer, the feed and the notifiers.
export { normalizeEditorText } from './editorText';
export { escapeMarkup, unescapeMarkup } from './markupEscaping';
export { hasUrlScheme, trimUrlPunctuation, isBareDomain, normalizeLinkHref } from './linkAddress';
export { splitTextLinks, type TextLinkPiece } from './textLinks';
export { textToMessageMarkup } from './messageMarkupWriter';
export {
  parseMessageContent,
  type MessageSegment,
  type ParseMessageContentOptions,
} from './messageContentParser';
export { MAX_LINK_TEXT_LENGTH, shortenLinkLabel } from './linkLabel';
export { EVERYONE_MENTION, MAX_MENTION_USERS } from './mentionConstants';
export { countStandaloneEmojis } from './standaloneEmojis';
export { postBubbleKind, isPostEdited, type PostBubbleKind } from './postPresentation';
export type { PostContentFields } from './post';
export { debounce, type Debounced } from './debounce';

export { escapeHtml } from './htmlEscaping';
export { MENTION_ORIGIN_TOKEN, isOwnMentionElement } from './mentionOrigin';
export { mentionHtml, everyoneMentionHtml, mentionLabel } from './mentionChips';
export { extractMentions, type MentionSet } from './mentionExtraction';
export { BLOCK_ELEMENT_TAGS } from './editorMarkupWalk';
export { composerHtmlToMessageContent } from './composerToContent';
export { plainTextToComposerHtml } from './plainTextToComposer';
export { sanitizePastedHtml } from './pastedHtml';
export { messageContentToComposerHtml, type ContentToComposerOptions } from './contentToComposer';
export { isEditorEmpty } from './editorEmpty';
export {
  insertHtmlAtCaret,
  insertTextAtCaret,
  charsAroundCaret,
  insertLineBreakAtCaret,
  placeCaretAtEnd,
  insertEmojiAtCaret,
} from './caret';
export { transferredMarkup, insertTransferredText } from './textTransfer';
