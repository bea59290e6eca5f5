import { fakeBridge } from '../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ChangePasswordDialog } from './ChangePasswordDialog';
import { input, press, setInput } from './testing/formDriving';

afterEach(() => {
  cleanup();
  fakeBridge.reset();
});


function openDialog(props: { onChanged?: () => void; onClose?: () => void } = {}) {
  const onChanged = props.onChanged ?? vi.fn();
  const onClose = props.onClose ?? vi.fn();
  const view = render(<ChangePasswordDialog open email="anna@example.com" onChanged={onChanged} onClose={onClose} />);
  setInput('current', 'old password');
  setInput('next', 'new password');
  setInput('repeat', 'new password');
  return { view, onChanged, onClose };
}

const save = () => press('Сохранить');

describe('ChangePasswordDialog', () => {
  it('confirms the current password, then sets the new one', async () => {
    fakeBridge.handle('confirm_current_password', () => true);
    fakeBridge.handle('change_password', () => true);
    const { onChanged } = openDialog();
    await save();
    expect(fakeBridge.calls.map((call) => call.command)).toEqual(['confirm_current_password', 'change_password']);
    expect(fakeBridge.callsOf('change_password')).toEqual([{ password: 'new password' }]);
    expect(onChanged).toHaveBeenCalledTimes(1);
  });

  it('marks a wrong current password without changing anything; reopening starts empty', async () => {
    fakeBridge.handle('confirm_current_password', () => {
      throw 'The provided credentials are invalid, check for spelling mistakes.';
    });
    const { view, onChanged } = openDialog();
    await save();
    expect(screen.getByRole('alert').textContent).toBe('Неверный текущий пароль');
    expect(fakeBridge.callsOf('change_password')).toEqual([]);
    expect(onChanged).not.toHaveBeenCalled();

    view.rerender(<ChangePasswordDialog open={false} email="anna@example.com" onChanged={onChanged} onClose={vi.fn()} />);
    view.rerender(<ChangePasswordDialog open email="anna@example.com" onChanged={onChanged} onClose={vi.fn()} />);
    expect(input('current').value).toBe('');
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('stays open while saving: Escape does nothing and the close button asks to wait', async () => {
    let finish!: (value: unknown) => void;
    fakeBridge.handle('confirm_current_password', () => new Promise((resolve) => (finish = resolve)));
    const { onClose } = openDialog();
    await save();
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByText('Подождите, пароль сохраняется')).toBeTruthy();
    fakeBridge.handle('change_password', () => true);
    await act(async () => finish(true));
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
