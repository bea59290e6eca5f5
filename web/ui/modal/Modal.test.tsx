import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Select } from '../select/Select';
import { Modal } from './Modal';

afterEach(cleanup);

/** Two nested dialogs, each opened by a button, as screens open them. */
function TwoDialogs({ topClosesOnEsc = true }: { topClosesOnEsc?: boolean }) {
  const [first, setFirst] = useState(false);
  const [second, setSecond] = useState(false);
  return (
    <>
      <button onClick={() => setFirst(true)}>open first</button>
      <Modal open={first} onClose={() => setFirst(false)} title="First">
        <button onClick={() => setSecond(true)}>open second</button>
      </Modal>
      <Modal open={second} onClose={() => setSecond(false)} title="Second" closeOnEsc={topClosesOnEsc}>
        second body
      </Modal>
    </>
  );
}

function pressEscape() {
  fireEvent.keyDown(document, { key: 'Escape' });
}

describe('Modal stack', () => {
  it('Escape closes only the top modal; focus and the body overflow come back in order', () => {
    document.body.style.overflow = 'scroll';
    render(<TwoDialogs />);
    const openFirst = screen.getByText('open first');
    openFirst.focus();
    fireEvent.click(openFirst);
    expect(document.body.style.overflow).toBe('hidden');
    const openSecond = screen.getByText('open second');
    openSecond.focus();
    fireEvent.click(openSecond);
    expect(screen.getAllByRole('dialog')).toHaveLength(2);

    pressEscape();
    expect(screen.queryByText('second body')).toBeNull();
    expect(screen.getByText('First')).toBeTruthy();
    expect(document.body.style.overflow).toBe('hidden');
    expect(document.activeElement).toBe(openSecond);

    pressEscape();
    expect(screen.queryAllByRole('dialog')).toHaveLength(0);
    expect(document.body.style.overflow).toBe('scroll');
    expect(document.activeElement).toBe(openFirst);
    document.body.style.overflow = '';
  });

  it('the dialog is named by its title', () => {
    render(<Modal open onClose={() => {}} title="Удалить канал" />);
    expect(screen.getByRole('dialog', { name: 'Удалить канал' })).toBeTruthy();
  });

  it('a top modal that refuses Escape keeps the key from closing the one below', () => {
    render(<TwoDialogs topClosesOnEsc={false} />);
    fireEvent.click(screen.getByText('open first'));
    fireEvent.click(screen.getByText('open second'));
    pressEscape();
    expect(screen.getAllByRole('dialog')).toHaveLength(2);
  });

  it('stacks each modal above the previous one and dims only under the top', () => {
    render(<TwoDialogs />);
    fireEvent.click(screen.getByText('open first'));
    fireEvent.click(screen.getByText('open second'));
    const [first, second] = screen.getAllByRole('dialog');
    expect(Number(second.style.zIndex)).toBe(Number(first.style.zIndex) + 1);
    expect(first.querySelector('.Modal-overlay')).toBeNull();
    expect(second.querySelector('.Modal-overlay')).not.toBeNull();
  });

  it('moves the focus to its body once open', () => {
    vi.useFakeTimers();
    try {
      render(<Modal open onClose={() => {}} title="T" />);
      act(() => vi.runAllTimers());
      expect(document.activeElement?.classList.contains('Modal-body')).toBe(true);
    } finally {
      vi.useRealTimers();
    }
  });

  it.each([
    ['Escape', () => pressEscape()],
    ['the overlay', () => fireEvent.click(screen.getByTestId('modal-overlay'))],
  ])('an empty header shows no title or close button and %s still closes it', (_how, close) => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Hidden" header={null}>
        content
      </Modal>,
    );
    expect(screen.queryByText('Hidden')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Закрыть' })).toBeNull();
    close();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('an Escape that closes an open select list inside the modal leaves the modal open', () => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Channel">
        <Select options={[{ value: 1, label: 'One' }]} value={1} onChange={() => {}} />
      </Modal>,
    );
    const trigger = screen.getByRole('button', { name: 'One' });
    fireEvent.click(trigger);
    fireEvent.keyDown(screen.getByRole('listbox'), { key: 'Escape' });
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    pressEscape();
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('inline renders in place without a stack entry or scroll lock', () => {
    const { container } = render(
      <Modal open onClose={() => {}} inline title="Reset">
        body
      </Modal>,
    );
    expect(container.querySelector('.Modal-body')).not.toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.body.style.overflow).toBe('');
  });
});
