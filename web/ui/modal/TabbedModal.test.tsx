import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SettingsModalHost } from './SettingsModalHost';
import { useSettingsModalStore } from './settingsModalStore';
import { TabbedModal, type ModalTab } from './TabbedModal';

afterEach(() => {
  cleanup();
  act(() => useSettingsModalStore.getState().hide());
});

const tabs: ModalTab[] = [
  { id: 'profile', label: 'Профиль', heading: 'Профиль alice', content: 'profile panel' },
  { id: 'interface', label: 'Интерфейс', content: 'interface panel' },
  { id: 'devices', label: 'Устройства', disabled: true, content: 'devices panel' },
];

describe('TabbedModal', () => {
  it('an activeId that names no tab shows the first tab', () => {
    render(<TabbedModal open onClose={() => {}} tabs={tabs} activeId="missing" />);
    expect(screen.getByText('profile panel')).toBeTruthy();
    expect(screen.getByRole('tab', { name: 'Профиль' }).getAttribute('aria-selected')).toBe('true');
  });

  it('uncontrolled it stores and reports a chosen tab; disabled tabs cannot be chosen', () => {
    const onChange = vi.fn();
    render(<TabbedModal open onClose={() => {}} tabs={tabs} defaultActiveId="profile" onChange={onChange} title="Общие настройки" />);
    expect(screen.getByText('Профиль alice')).toBeTruthy();
    fireEvent.click(screen.getByRole('tab', { name: 'Интерфейс' }));
    expect(onChange).toHaveBeenCalledWith('interface');
    expect(screen.getByText('interface panel')).toBeTruthy();
    fireEvent.click(screen.getByRole('tab', { name: 'Устройства' }));
    expect(onChange).toHaveBeenCalledTimes(1);
    expect(screen.getByText('interface panel')).toBeTruthy();
  });

  it('controlled it reports the choice and keeps showing activeId', () => {
    const onChange = vi.fn();
    render(<TabbedModal open onClose={() => {}} tabs={tabs} activeId="profile" onChange={onChange} />);
    fireEvent.click(screen.getByRole('tab', { name: 'Интерфейс' }));
    expect(onChange).toHaveBeenCalledWith('interface');
    expect(screen.getByText('profile panel')).toBeTruthy();
  });

  it('on the narrow layout a choice opens the panel view and the back button returns to the list', () => {
    const wide = window.innerWidth;
    window.innerWidth = 500;
    try {
      const { container } = render(<TabbedModal open onClose={() => {}} tabs={tabs} title="Общие настройки" />);
      const columns = container.ownerDocument.querySelector('.TabbedModal-columns') as HTMLElement;
      expect(columns.dataset.view).toBe('list');
      fireEvent.click(screen.getByRole('tab', { name: 'Интерфейс' }));
      expect(columns.dataset.view).toBe('panel');
      fireEvent.click(container.ownerDocument.querySelector('.TabbedModal-heading .IconButton')!);
      expect(columns.dataset.view).toBe('list');
    } finally {
      window.innerWidth = wide;
    }
  });
});

describe('SettingsModalHost', () => {
  it('hide unmounts the dialog, so the next show starts on the default tab', () => {
    render(<SettingsModalHost />);
    const options = { title: 'Общие настройки', tabs, defaultActiveId: 'profile' };
    act(() => useSettingsModalStore.getState().show(options));
    fireEvent.click(screen.getByRole('tab', { name: 'Интерфейс' }));
    expect(screen.getByText('interface panel')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
    expect(useSettingsModalStore.getState()).toMatchObject({ open: false, options: null });
    expect(screen.queryByRole('dialog')).toBeNull();
    act(() => useSettingsModalStore.getState().show(options));
    expect(screen.getByText('profile panel')).toBeTruthy();
  });
});
