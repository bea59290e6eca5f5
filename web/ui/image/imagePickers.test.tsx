import '../../platform/testing/fakeBridge';
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { AvatarUploader } from '../avatar/AvatarUploader';
import { ConfirmDialogHost } from '../modal/ConfirmDialogHost';
import { CoverPicker } from './CoverPicker';
import { ImageViewer } from './ImageViewer';
import { IconPicker } from './IconPicker';

vi.mock('react-easy-crop', () => ({ default: () => <div>stage</div> }));

beforeEach(() => {
  URL.createObjectURL = vi.fn(() => 'blob:test');
  URL.revokeObjectURL = vi.fn();
});
afterEach(cleanup);

function choose(input: HTMLInputElement, file: File) {
  Object.defineProperty(input, 'files', { configurable: true, value: [file] });
  fireEvent.change(input);
}

describe('AvatarUploader', () => {
  it('opens the crop dialog for the same file chosen twice in a row', () => {
    const { container } = render(<AvatarUploader userId="42" />);
    const input = container.querySelector<HTMLInputElement>('input[type="file"]')!;
    const file = new File(['a'], 'a.png', { type: 'image/png' });
    choose(input, file);
    expect(screen.getByRole('dialog').textContent).toContain('Редактирование аватара');
    expect(input.value).toBe('');
    fireEvent.click(screen.getByRole('button', { name: 'Отмена' }));
    expect(screen.queryByRole('dialog')).toBeNull();
    choose(input, file);
    expect(screen.getByRole('dialog')).toBeTruthy();
  });

  it('shows the avatar as an escaped background, or the user icon without one', () => {
    const { container, rerender } = render(<AvatarUploader userId="42" value="abc" />);
    const tile = container.querySelector<HTMLElement>('.AvatarUploader')!;
    expect(tile.style.backgroundImage).toMatch(/^url\("https:\/\/.+\/avatars\/42\/abc\.webp"\)$/);
    rerender(<AvatarUploader userId="42" disabled />);
    expect(tile.getAttribute('aria-disabled')).toBe('true');
    expect(container.querySelector<HTMLInputElement>('input[type="file"]')!.disabled).toBe(true);
    expect(tile.querySelector('use')?.getAttribute('href')).toMatch(/#icons\/user$/);
  });
});

describe('CoverPicker', () => {
  it.each([
    ['Отмена', 0],
    ['Удалить', 1],
  ])('answering "%s" to "Удалить обложку?" removes the cover %i times', async (answer, removals) => {
    const onRemove = vi.fn();
    render(
      <>
        <CoverPicker value="https://store.test/cover.webp" onRemove={onRemove} />
        <ConfirmDialogHost />
      </>,
    );
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Удалить обложку' })));
    const dialog = screen.getByRole('dialog');
    expect(dialog.textContent).toContain('Обложка сервера будет удалена.');
    await act(async () => fireEvent.click(within(dialog).getByRole('button', { name: answer })));
    expect(onRemove).toHaveBeenCalledTimes(removals);
  });

  it('reads "Добавить обложку" without a cover and offers no remove button', () => {
    render(<CoverPicker onRemove={() => {}} />);
    expect(screen.getByText('Добавить обложку')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Удалить обложку' })).toBeNull();
  });

  it('crops a chosen file at 16:9 under its own title', () => {
    const { container } = render(<CoverPicker value="https://store.test/cover.webp" />);
    choose(container.querySelector<HTMLInputElement>('input[type="file"]')!, new File(['c'], 'c.png', { type: 'image/png' }));
    expect(screen.getByRole('dialog').textContent).toContain('Редактирование обложки');
  });
});

describe('ImageViewer', () => {
  it('closes on a click beside the image, on Escape and by its button, but not on the image', () => {
    const onClose = vi.fn();
    render(<ImageViewer open src="https://store.test/a.png" onClose={onClose} />);
    fireEvent.click(screen.getByRole('img', { name: 'Изображение' }));
    expect(onClose).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('img').parentElement!);
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
    expect(onClose).toHaveBeenCalledTimes(3);
  });

  it('renders nothing without a source', () => {
    render(<ImageViewer open src="" onClose={() => {}} />);
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});

describe('IconPicker', () => {
  const categoryCounts = () =>
    Array.from(document.querySelectorAll('.IconPicker-category')).map((category) => [
      category.querySelector('h3')?.textContent,
      category.querySelectorAll('button').length,
    ]);

  it('searching "game" shows only "Игры" with its 16 pictures; an unknown text shows "Ничего не найдено"', () => {
    render(<IconPicker onSelect={() => {}} />);
    const search = screen.getByPlaceholderText('Поиск…');
    fireEvent.change(search, { target: { value: 'game' } });
    expect(categoryCounts()).toEqual([['Игры', 16]]);
    fireEvent.change(search, { target: { value: 'нет такого' } });
    expect(screen.getByText('Ничего не найдено')).toBeTruthy();
  });

  it('reports the picture with the chosen colour in colour mode, then closes', () => {
    const onSelect = vi.fn();
    const onClose = vi.fn();
    render(<IconPicker value="star" withColor initialColor="#218380" onSelect={onSelect} onClose={onClose} />);
    expect(screen.getByTitle('star').getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByTitle('#7D2492'));
    expect(screen.getByTitle('#7D2492').getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByTitle('gamecs'));
    expect(onSelect).toHaveBeenCalledWith('gamecs', '#7D2492');
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('goes back to the initial colour when it changes, and reports only the id without colour mode', () => {
    const onSelect = vi.fn();
    const { rerender } = render(<IconPicker withColor initialColor="#218380" onSelect={onSelect} />);
    fireEvent.click(screen.getByTitle('#7D2492'));
    rerender(<IconPicker withColor initialColor="#4357AD" onSelect={onSelect} />);
    expect(screen.getByTitle('#4357AD').getAttribute('aria-pressed')).toBe('true');
    rerender(<IconPicker withSearch={false} onSelect={onSelect} />);
    expect(screen.queryByPlaceholderText('Поиск…')).toBeNull();
    fireEvent.click(screen.getByTitle('fire'));
    expect(onSelect).toHaveBeenLastCalledWith('fire');
  });
});
