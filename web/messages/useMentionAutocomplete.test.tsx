import { act, renderHook } from '@testing-library/react';
import type { KeyboardEvent } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { MemberRole, useMembersStore, type ServerMember } from '../data';
import { useMentionAutocomplete } from './useMentionAutocomplete';

const SERVER = '10';
const member = (id: string, username: string, displayName: string, role: MemberRole = MemberRole.User) =>
  ({ id, user: { id, username, displayName }, role }) as unknown as ServerMember;

/** An editor holding the text, the caret at its end. */
function editorWithText(text: string): HTMLDivElement {
  const editor = document.createElement('div');
  editor.contentEditable = 'true';
  editor.textContent = text;
  document.body.replaceChildren(editor);
  const range = document.createRange();
  range.setStart(editor.firstChild!, text.length);
  document.getSelection()!.removeAllRanges();
  document.getSelection()!.addRange(range);
  return editor;
}

function key(name: string): KeyboardEvent & { prevented: boolean } {
  const event = {
    key: name,
    prevented: false,
    nativeEvent: { isComposing: false, stopImmediatePropagation: () => undefined },
    preventDefault: () => (event.prevented = true),
    stopPropagation: () => undefined,
  };
  return event as unknown as KeyboardEvent & { prevented: boolean };
}

function controllerFor(text: string, selfRole: MemberRole = MemberRole.User, disabled = false) {
  useMembersStore.getState().replaceMembersOf(SERVER, [
    member('1', 'alice', 'Alice', selfRole),
    member('2', 'bob', 'Bob'),
    member('3', 'boris', 'Борис'),
  ]);
  const box = { current: editorWithText(text) };
  const hook = renderHook(() => useMentionAutocomplete({ boxRef: box, serverId: SERVER, channelId: '20', selfId: '1', disabled }));
  act(() => hook.result.current.refresh());
  return { hook, editor: box.current };
}

// jsdom lays nothing out: a caret has no rectangle of its own and nothing is ever resized.
beforeAll(() => {
  Range.prototype.getBoundingClientRect ??= () => new DOMRect();
  globalThis.ResizeObserver ??= class {
    observe() {}
    unobserve() {}
    disconnect() {}
  };
});
afterEach(() => useMembersStore.getState().replaceMembersOf('0', []));

describe('the mention controller', () => {
  it('opens on an "@" with the matching people, the signed-in user left out', () => {
    const { hook } = controllerFor('hi @');
    expect(hook.result.current.open).toBe(true);
    expect(hook.result.current.items.map((item) => item.username)).toEqual(['bob', 'boris']);
  });

  it('offers everyone first to a moderator, never to a plain member', () => {
    expect(controllerFor('@', MemberRole.Moderator).hook.result.current.items[0].everyone).toBe(true);
    expect(controllerFor('@', MemberRole.User).hook.result.current.items.some((item) => item.everyone)).toBe(false);
  });

  it('moves through the rows with the arrows, round from either end', () => {
    const { hook } = controllerFor('@bo');
    const press = (name: string) => act(() => void hook.result.current.handleKeyDown(key(name)));
    press('ArrowUp');
    expect(hook.result.current.activeIndex).toBe(1);
    press('ArrowDown');
    expect(hook.result.current.activeIndex).toBe(0);
  });

  it.each(['Enter', 'Tab'])('%s picks the active row as a chip', (name) => {
    const { hook, editor } = controllerFor('hi @bo');
    act(() => void hook.result.current.handleKeyDown(key('ArrowDown')));
    const event = key(name);
    let taken = false;
    act(() => void (taken = hook.result.current.handleKeyDown(event)));
    expect(taken && event.prevented).toBe(true);
    expect(editor.querySelector('[data-mention-id="3"]')?.textContent).toBe('@Борис');
    expect(hook.result.current.open).toBe(false);
  });

  it('Escape closes for the same query only; a space closes and is typed', () => {
    const { hook, editor } = controllerFor('@bo');
    let taken = false;
    act(() => void (taken = hook.result.current.handleKeyDown(key('Escape'))));
    expect(taken).toBe(true);
    act(() => hook.result.current.refresh());
    expect(hook.result.current.open).toBe(false);
    editor.textContent = '@bor';
    document.getSelection()!.collapse(editor.firstChild!, 4);
    act(() => hook.result.current.refresh());
    expect(hook.result.current.open).toBe(true);
    act(() => void (taken = hook.result.current.handleKeyDown(key(' '))));
    expect(taken).toBe(false);
    expect(hook.result.current.open).toBe(false);
  });

  it('stays closed while disabled and when nobody matches', () => {
    expect(controllerFor('@bo', MemberRole.User, true).hook.result.current.open).toBe(false);
    expect(controllerFor('@zz').hook.result.current.open).toBe(false);
  });
});
