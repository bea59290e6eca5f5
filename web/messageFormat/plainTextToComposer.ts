import { linkHtml, textHtml } from './editorMarkupHtml';
import { normalizeEditorText } from './editorText';
import { splitTextLinks } from './textLinks';

/** Editor markup of plain text, with detected addresses as links. */
export function plainTextToComposerHtml(text: string): string {
  return splitTextLinks(normalizeEditorText(text))
    .map((piece) => (piece.href === undefined ? textHtml(piece.value) : linkHtml(piece.href, piece.value)))
    .join('');
}
