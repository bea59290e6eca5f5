import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ImageCropDialog } from './ImageCropDialog';

// The crop tool measures a loaded image, which the test DOM cannot do: its stand-in reports
// a crop area on demand, as the tool does when the user stops moving.
vi.mock('react-easy-crop', () => ({
  default: ({ onCropComplete }: { onCropComplete: (percent: unknown, pixels: unknown) => void }) => (
    <button type="button" onClick={() => onCropComplete({ x: 0, y: 0, width: 50, height: 50 }, { x: 10, y: 20, width: 1000, height: 500 })}>
      crop area
    </button>
  ),
}));

const tools = vi.hoisted(() => ({
  cropImageToBlob: vi.fn(),
  compressImage: vi.fn(),
  readFileAsDataUrl: vi.fn(),
}));
vi.mock('./cropImageToBlob', () => ({ cropImageToBlob: tools.cropImageToBlob }));
vi.mock('./imageFiles', () => ({ compressImage: tools.compressImage, readFileAsDataUrl: tools.readFileAsDataUrl }));

function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((done, fail) => {
    resolve = done;
    reject = fail;
  });
  return { promise, resolve, reject };
}

const revoked: string[] = [];
let urlCount = 0;

beforeEach(() => {
  Object.values(tools).forEach((tool) => tool.mockReset());
  revoked.length = 0;
  URL.createObjectURL = vi.fn(() => `blob:test/${++urlCount}`);
  URL.revokeObjectURL = vi.fn((url: string) => void revoked.push(url));
});
afterEach(cleanup);

const photo = new File(['photo'], 'me.png', { type: 'image/png' });
const saveButton = () => screen.getByRole('button', { name: /Сохранить|Обработка…/ }) as HTMLButtonElement;
const cancelButton = () => screen.getByRole('button', { name: 'Отмена' }) as HTMLButtonElement;

function renderDialog(props: Partial<Parameters<typeof ImageCropDialog>[0]> = {}) {
  const handlers = { onConfirm: vi.fn(), onCancel: vi.fn() };
  const view = render(<ImageCropDialog open image={photo} outputSize={512} title="Редактирование аватара" {...handlers} {...props} />);
  return { ...handlers, ...view };
}

describe('ImageCropDialog', () => {
  it('exports, compresses and reads the crop area, then hands over the data URL and file', async () => {
    const cropped = new Blob(['jpeg'], { type: 'image/jpeg' });
    const compressed = new File(['small'], 'me.png', { type: 'image/jpeg' });
    tools.cropImageToBlob.mockResolvedValue(cropped);
    tools.compressImage.mockResolvedValue(compressed);
    tools.readFileAsDataUrl.mockResolvedValue('data:image/jpeg;base64,c21hbGw=');
    const { onConfirm } = renderDialog({ maxSizeMB: 2 });

    expect(saveButton().disabled).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'crop area' }));
    await act(async () => fireEvent.click(saveButton()));

    expect(tools.cropImageToBlob).toHaveBeenCalledWith('blob:test/' + urlCount, { x: 10, y: 20, width: 1000, height: 500 }, { outputSize: 512, type: 'image/jpeg', quality: 0.92 });
    const [wrapped, options] = tools.compressImage.mock.calls[0];
    expect([wrapped.name, wrapped.type]).toEqual(['me.png', 'image/jpeg']);
    expect(options).toEqual({ maxSizeMB: 2, maxWidthOrHeight: 512, fileType: 'image/jpeg' });
    expect(onConfirm).toHaveBeenCalledWith('data:image/jpeg;base64,c21hbGw=', compressed);
  });

  it('holds while working: cancel disabled, Escape ignored, the confirm button reads "Обработка…"', async () => {
    const pending = deferred<Blob>();
    tools.cropImageToBlob.mockReturnValue(pending.promise);
    const { onCancel } = renderDialog();
    fireEvent.click(screen.getByRole('button', { name: 'crop area' }));
    fireEvent.click(saveButton());
    await act(async () => {});
    expect(saveButton().textContent).toBe('Обработка…');
    expect(cancelButton().disabled).toBe(true);
    fireEvent.keyDown(document, { key: 'Escape' });
    fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
    expect(onCancel).not.toHaveBeenCalled();
    await act(async () => pending.reject(new Error('Не удалось загрузить изображение')));
    expect(screen.getByRole('alert').textContent).toBe('Не удалось загрузить изображение');
    fireEvent.keyDown(document, { key: 'Escape' });
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['an error shows its message', new Error('Не удалось прочитать файл'), 'Не удалось прочитать файл'],
    ['anything else shows the general text', 'boom', 'Не удалось обработать изображение'],
  ])('%s and keeps the dialog open for another try', async (_name, failure, text) => {
    tools.cropImageToBlob.mockResolvedValue(new Blob(['x'], { type: 'image/jpeg' }));
    tools.compressImage.mockRejectedValue(failure);
    const { onConfirm } = renderDialog();
    fireEvent.click(screen.getByRole('button', { name: 'crop area' }));
    await act(async () => fireEvent.click(saveButton()));
    expect(screen.getByRole('alert').textContent).toBe(text);
    expect(onConfirm).not.toHaveBeenCalled();
    expect(saveButton().disabled).toBe(false);
  });

  it('revokes the object URL of a replaced image and on unmount', () => {
    const { rerender, unmount } = renderDialog();
    const first = `blob:test/${urlCount}`;
    rerender(<ImageCropDialog open image={new File(['b'], 'b.png', { type: 'image/png' })} onConfirm={() => {}} onCancel={() => {}} />);
    expect(revoked).toEqual([first]);
    unmount();
    expect(revoked).toEqual([first, `blob:test/${urlCount}`]);
  });
});
