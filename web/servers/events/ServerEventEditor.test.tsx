import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useServerEventsStore, type ServerEventView } from '../../data/stores/useServerEventsStore';
import { fakeBridge } from '../../platform/testing/fakeBridge';
import { ServerEventEditor } from './ServerEventEditor';

const HOUR = 3_600_000;
// Ended a day ago: editing may keep it.
const ended: ServerEventView = {
  id: '7',
  serverId: 'S',
  name: 'Турнир',
  description: '',
  startsAt: Date.UTC(2026, 2, 28, 22, 10, 30),
  endsAt: Date.UTC(2026, 2, 28, 23, 10, 30),
  createdBy: '1',
  createdAt: 1,
  updatedAt: 1,
};

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  useServerEventsStore.getState().clear();
});

const settle = () => act(async () => {});
const field = (name: string) => document.querySelector<HTMLInputElement>(`[name="${name}"]`)!;

function openEditor() {
  useServerEventsStore.getState().replaceAll('S', [ended]);
  const onClose = vi.fn();
  render(<ServerEventEditor serverId="S" timeZone="Europe/Berlin" target={{ mode: 'edit', event: ended }} onClose={onClose} />);
  return onClose;
}

describe('ServerEventEditor', () => {
  it('renames an ended event and keeps its stored times to the millisecond', async () => {
    const bodies: unknown[] = [];
    fakeBridge.handle('api_fetch', ({ req }) => {
      const { body } = req as { body: string };
      bodies.push(JSON.parse(body));
      return { status: 200, body: JSON.stringify({ id: '7', server_id: 'S', name: 'Финал', starts_at: '1', ends_at: String(2 * HOUR), updated_at: '2' }), headers: [] };
    });
    const onClose = openEditor();
    expect(field('startTime').value).toBe('23:10');
    fireEvent.change(field('name'), { target: { value: '  Финал ' } });
    fireEvent.click(screen.getByRole('button', { name: 'Сохранить' }));
    await settle();
    expect(bodies).toEqual([{ name: 'Финал', description: '', starts_at: ended.startsAt, ends_at: ended.endsAt }]);
    expect(onClose).toHaveBeenCalled();
  });

  it('takes dates typed as the interface writes them, and says where a date is not one', async () => {
    const bodies: unknown[] = [];
    fakeBridge.handle('api_fetch', ({ req }) => {
      bodies.push(JSON.parse((req as { body: string }).body));
      return { status: 200, body: JSON.stringify({ id: '7', server_id: 'S', name: 'Турнир', starts_at: '1', ends_at: String(2 * HOUR), updated_at: '2' }), headers: [] };
    });
    openEditor();
    expect(field('startDate').value).toBe('28.03.2026');
    fireEvent.change(field('startDate'), { target: { value: '31.02.2026' } });
    fireEvent.click(screen.getByRole('button', { name: 'Сохранить' }));
    await settle();
    expect(screen.getAllByRole('alert').map((alert) => alert.textContent)).toEqual(['Такой даты нет: введите её в формате дд.мм.гггг']);
    expect(bodies).toEqual([]);

    fireEvent.change(field('startDate'), { target: { value: '20122026' } });
    fireEvent.change(field('endDate'), { target: { value: '21.12.2026' } });
    fireEvent.click(screen.getByRole('button', { name: 'Сохранить' }));
    await settle();
    expect(screen.queryAllByRole('alert')).toEqual([]);
    // 23:10 and 00:10 in Berlin, an hour ahead of UTC in December.
    expect(bodies).toEqual([{ name: 'Турнир', description: '', starts_at: Date.UTC(2026, 11, 20, 22, 10), ends_at: Date.UTC(2026, 11, 20, 23, 10) }]);
  });

  it('says the event is gone when it was deleted elsewhere, drops it and disables the form', async () => {
    fakeBridge.handle('api_fetch', () => ({ status: 404, body: JSON.stringify({ code: 5, message: 'event not found', details: [] }), headers: [] }));
    const onClose = openEditor();
    fireEvent.change(field('name'), { target: { value: 'Финал' } });
    fireEvent.click(screen.getByRole('button', { name: 'Сохранить' }));
    await settle();
    expect(screen.getByRole('alert').textContent).toBe('Событие больше недоступно');
    expect(useServerEventsStore.getState().byServerId.S).toEqual([]);
    expect(screen.getByRole('button', { name: 'Сохранить' })).toHaveProperty('disabled', true);
    expect(onClose).not.toHaveBeenCalled();
  });
});
