// The release notes' small markup: "= " starts a heading line, "- " a list item, other
// lines run together into paragraphs (an empty line ends one). Inside a line **bold** and
// _accent_ mark runs; a backslash makes the next special character plain.

export type ReleaseNotesRun = { kind: 'text' | 'bold' | 'accent'; text: string };
export type ReleaseNotesBlock = { kind: 'paragraph' | 'heading' | 'list-item'; content: ReleaseNotesRun[] };

const SPECIAL_CHARACTERS = '=-\\*_';

const isEscape = (text: string, at: number) => text[at] === '\\' && at + 1 < text.length && SPECIAL_CHARACTERS.includes(text[at + 1]);

/** Index of the next marker from `from`, stepping over escaped specials; -1 when there is none. */
function findClosingMarker(text: string, from: number, marker: string): number {
  for (let at = from; at < text.length; at += isEscape(text, at) ? 2 : 1) {
    if (text.startsWith(marker, at)) return at;
  }
  return -1;
}

function resolveEscapes(text: string): string {
  let resolved = '';
  for (let at = 0; at < text.length; at += 1) {
    if (isEscape(text, at)) at += 1;
    resolved += text[at];
  }
  return resolved;
}

const MARKED_RUNS: ReadonlyArray<{ marker: string; kind: 'bold' | 'accent' }> = [
  { marker: '**', kind: 'bold' },
  { marker: '_', kind: 'accent' },
];

/** The runs of one line; markers do not nest, and an unclosed or empty one is plain text. */
export function parseReleaseNotesInline(text: string): ReleaseNotesRun[] {
  const runs: ReleaseNotesRun[] = [];
  let plain = '';
  const endPlain = () => {
    if (plain) runs.push({ kind: 'text', text: plain });
    plain = '';
  };

  let at = 0;
  scan: while (at < text.length) {
    if (isEscape(text, at)) {
      plain += text[at + 1];
      at += 2;
      continue;
    }
    for (const { marker, kind } of MARKED_RUNS) {
      if (!text.startsWith(marker, at)) continue;
      const close = findClosingMarker(text, at + marker.length, marker);
      const inner = close === -1 ? '' : resolveEscapes(text.slice(at + marker.length, close));
      if (inner) {
        endPlain();
        runs.push({ kind, text: inner });
        at = close + marker.length;
      } else {
        plain += text[at];
        at += 1;
      }
      continue scan;
    }
    plain += text[at];
    at += 1;
  }
  endPlain();
  return runs;
}

const LINE_BLOCKS: ReadonlyArray<{ prefix: string; kind: 'heading' | 'list-item' }> = [
  { prefix: '= ', kind: 'heading' },
  { prefix: '- ', kind: 'list-item' },
];

/** The blocks of the release notes; nothing for absent or empty notes. */
export function parseReleaseNotes(text: string | null | undefined): ReleaseNotesBlock[] {
  if (!text) return [];
  const blocks: ReleaseNotesBlock[] = [];
  let paragraph: string[] = [];
  const closeParagraph = () => {
    if (paragraph.length > 0) blocks.push({ kind: 'paragraph', content: parseReleaseNotesInline(paragraph.join(' ')) });
    paragraph = [];
  };

  // Trimming also drops the carriage return of a CRLF line end.
  for (const rawLine of text.split('\n')) {
    const line = rawLine.trim();
    if (!line) {
      closeParagraph();
      continue;
    }
    const block = LINE_BLOCKS.find(({ prefix }) => line.length > prefix.length && line.startsWith(prefix));
    if (block) {
      closeParagraph();
      blocks.push({ kind: block.kind, content: parseReleaseNotesInline(line.slice(block.prefix.length).trim()) });
    } else {
      paragraph.push(line);
    }
  }
  closeParagraph();
  return blocks;
}
