// What a rendered screen still says in Russian: its text and the attributes people and
// screen readers meet (labels, placeholders, tooltips). For checks that an English
// interface shows no untranslated text.

const CYRILLIC = /[\u0400-\u04FF]/;
const READ_ATTRIBUTES = ['aria-label', 'placeholder', 'title'];

export function russianLeftovers(container: Element): string[] {
  const attributes = READ_ATTRIBUTES.flatMap((name) => [...container.querySelectorAll(`[${name}]`)].map((node) => node.getAttribute(name) ?? ''));
  return [container.textContent ?? '', ...attributes].filter((text) => CYRILLIC.test(text));
}
