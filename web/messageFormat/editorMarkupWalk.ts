import { normalizeEditorText } from './editorText';
import { normalizeLinkHref } from './linkAddress';

/** Elements that stand on lines of their own: they turn into line breaks. */
export const BLOCK_ELEMENT_TAGS: ReadonlySet<string> = new Set([
  'div', 'p', 'li', 'ul', 'ol', 'section', 'article', 'blockquote', 'pre',
  'h1', 'h2', 'h3', 'h4', 'h5', 'h6',
]);

/** What a walk writes for each kind of node it meets. */
export interface EditorMarkupWriter {
  lineBreak: string;
  /** A text node, in which addresses may still be detected. */
  text(value: string): string;
  /** Text that is only to be escaped: the label of a link whose address was refused. */
  literal(value: string): string;
  link(href: string, label: string): string;
  /** The output for a mention chip, or null to walk the element as an ordinary one. */
  chip(element: Element): string | null;
}

/**
 * Walks the body of `html`, parsed as an inert document, depth-first. Block elements and `br`
 * become single line breaks: no break is added right after another.
 */
export function walkEditorMarkup(html: string, writer: EditorMarkupWriter): string {
  const body = new DOMParser().parseFromString(html, 'text/html').body;
  let output = '';
  const breakLine = () => {
    if (!output.endsWith(writer.lineBreak)) output += writer.lineBreak;
  };

  const visit = (node: Node) => {
    if (node.nodeType === Node.TEXT_NODE) {
      output += writer.text(node.nodeValue ?? '');
      return;
    }
    if (node.nodeType !== Node.ELEMENT_NODE) return;
    const element = node as Element;
    const tag = element.localName;
    if (tag === 'br') {
      breakLine();
      return;
    }
    const chip = writer.chip(element);
    if (chip !== null) {
      output += chip;
      return;
    }
    if (tag === 'a') {
      const label = normalizeEditorText(element.textContent ?? '').trim();
      const href = normalizeLinkHref(element.getAttribute('href') ?? '');
      if (label !== '') output += href === null ? writer.literal(label) : writer.link(href, label);
      return;
    }
    const isBlock = BLOCK_ELEMENT_TAGS.has(tag);
    if (isBlock && output !== '') breakLine();
    element.childNodes.forEach(visit);
    if (isBlock) breakLine();
  };

  body.childNodes.forEach(visit);
  return output;
}
