import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { ConfirmDialogHost } from './ConfirmDialogHost';
import { confirm, useConfirmDialogStore } from './confirmDialogStore';
import { ModalLayersHost } from './ModalLayersHost';
import { useLayersStore } from './layersStore';

afterEach(cleanup);

describe('confirm', () => {
  it('a second question answers the first with false and takes over the dialog', async () => {
    render(<ConfirmDialogHost />);
    let first!: Promise<boolean>;
    let second!: Promise<boolean>;
    act(() => {
      first = confirm({ title: 'Delete the channel?', confirmLabel: 'Delete', variant: 'danger' });
    });
    expect(screen.getByText('Delete the channel?')).toBeTruthy();
    act(() => {
      second = confirm({ title: 'Leave the server?', description: 'You can come back later' });
    });
    await expect(first).resolves.toBe(false);
    expect(screen.queryByText('Delete the channel?')).toBeNull();
    expect(screen.getByText('You can come back later')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Закрыть' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Подтвердить' }));
    await expect(second).resolves.toBe(true);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it.each([
    ['the cancel button', () => fireEvent.click(screen.getByRole('button', { name: 'Отмена' }))],
    ['Escape', () => fireEvent.keyDown(document, { key: 'Escape' })],
    ['the overlay', () => fireEvent.click(screen.getByTestId('modal-overlay'))],
  ])('%s answers false', async (_how, cancel) => {
    render(<ConfirmDialogHost />);
    let answer!: Promise<boolean>;
    act(() => {
      answer = confirm({ title: 'Sure?' });
    });
    act(cancel);
    await expect(answer).resolves.toBe(false);
    expect(useConfirmDialogStore.getState()).toMatchObject({ open: false, options: null, resolve: null });
  });
});

describe('useLayersStore', () => {
  beforeEach(() => useLayersStore.getState().clear());

  it('replace with no layer opens one; with layers it swaps the top, keeping its id and merging options', () => {
    const { replace, show } = useLayersStore.getState();
    const first = replace('one', { title: 'A', closeOnEsc: false });
    expect(useLayersStore.getState().layers).toEqual([{ id: first, content: 'one', options: { title: 'A', closeOnEsc: false } }]);
    const second = show('two', { title: 'B' });
    expect(replace('three', { footer: 'F' })).toBe(second);
    expect(useLayersStore.getState().layers[1]).toEqual({ id: second, content: 'three', options: { title: 'B', footer: 'F' } });
  });

  it('hide with no layer and close with an unknown id change nothing', () => {
    const before = useLayersStore.getState().layers;
    useLayersStore.getState().hide();
    useLayersStore.getState().close(12345);
    expect(useLayersStore.getState().layers).toBe(before);
  });

  it('the host closes the layer whose modal closes, wherever it stands', () => {
    render(<ModalLayersHost />);
    act(() => {
      useLayersStore.getState().show('lower', { title: 'Lower' });
      useLayersStore.getState().show('upper', { title: 'Upper', closeOnEsc: false });
    });
    fireEvent.click(screen.getAllByRole('button', { name: 'Закрыть' })[0]);
    expect(useLayersStore.getState().layers.map((layer) => layer.content)).toEqual(['upper']);
    expect(screen.queryByText('lower')).toBeNull();
  });
});
