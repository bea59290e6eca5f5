import { cloneElement, Fragment, createElement, type ReactElement, type ReactNode } from 'react';

// Renders a translated text whose tag pairs (<a>…</a>, <accent>…</accent>) stand for the
// screen's own elements. The text's tags are parsed first and the {{name}} values are put
// into the text pieces afterwards, as plain text: a value that holds markup is shown as
// typed and can never open a tag.

export type RichTextValues = Readonly<Record<string, unknown>>;
export type RichTextComponents = Readonly<Record<string, ReactElement<{ children?: ReactNode }>>>;

interface TagNode {
  tag: string | null;
  children: (TagNode | string)[];
}

const TAG = /<(\/?)([A-Za-z][\w-]*)>/g;
const PLACEHOLDER = /\{\{\s*([\w.]+)\s*\}\}/g;

function parse(template: string): TagNode {
  const root: TagNode = { tag: null, children: [] };
  const open: TagNode[] = [root];
  let last = 0;
  for (const match of template.matchAll(TAG)) {
    const [markup, closing, tag] = match;
    const current = open[open.length - 1]!;
    if (match.index > last) current.children.push(template.slice(last, match.index));
    last = match.index + markup.length;
    if (!closing) {
      const node: TagNode = { tag: tag!, children: [] };
      current.children.push(node);
      open.push(node);
    } else if (open.length > 1 && current.tag === tag) {
      open.pop();
    } else {
      current.children.push(markup); // a stray closing tag is just text
    }
  }
  if (last < template.length) open[open.length - 1]!.children.push(template.slice(last));
  return root;
}

function fill(text: string, values: RichTextValues): string {
  return text.replace(PLACEHOLDER, (placeholder, name: string) =>
    Object.hasOwn(values, name) && values[name] !== undefined ? String(values[name]) : placeholder,
  );
}

function render(nodes: (TagNode | string)[], values: RichTextValues, components: RichTextComponents): ReactNode[] {
  return nodes.map((node, index) => {
    if (typeof node === 'string') return fill(node, values);
    const children = render(node.children, values, components);
    const element = node.tag !== null && Object.hasOwn(components, node.tag) ? components[node.tag] : undefined;
    return element
      ? cloneElement(element, { key: index }, ...children)
      : createElement(Fragment, { key: index }, ...children);
  });
}

/** The React nodes of a text with tag pairs; tags without a given element keep only their content. */
export function renderRichText(template: string, values: RichTextValues = {}, components: RichTextComponents = {}): ReactNode[] {
  return render(parse(template).children, values, components);
}
