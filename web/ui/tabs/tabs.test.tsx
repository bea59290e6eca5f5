import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Tabs, type TabItem } from './Tabs';
import { ToggleChip } from './ToggleChip';

afterEach(cleanup);

const items: TabItem[] = [
  { id: 'all', label: 'Все', count: 12, content: 'Список всех' },
  { id: 'admins', label: 'Админы', count: 2, content: 'Список админов' },
  { id: 'banned', label: 'Баны', disabled: true, content: 'Баны' },
];

const selectedTab = () => screen.getAllByRole('tab').find((tab) => tab.getAttribute('aria-selected') === 'true');

describe('Tabs', () => {
  it('starts on the first item, shows its count and panel, and follows clicks when uncontrolled', () => {
    const onChange = vi.fn();
    render(<Tabs items={items} onChange={onChange} />);
    expect(selectedTab()?.textContent).toBe('Все12');
    expect(screen.getByRole('tabpanel').textContent).toBe('Список всех');
    fireEvent.click(screen.getByRole('tab', { name: /Админы/ }));
    expect(onChange).toHaveBeenCalledWith('admins');
    expect(screen.getByRole('tabpanel').textContent).toBe('Список админов');
  });

  it('only reports the choice when controlled', () => {
    const onChange = vi.fn();
    render(<Tabs items={items} value="all" onChange={onChange} />);
    fireEvent.click(screen.getByRole('tab', { name: /Админы/ }));
    expect(onChange).toHaveBeenCalledWith('admins');
    expect(selectedTab()?.textContent).toBe('Все12');
  });

  it('ignores disabled tabs and shows no panel for an item without content', () => {
    const onChange = vi.fn();
    render(<Tabs items={[...items, { id: 'empty', label: 'Пусто' }]} defaultValue="empty" onChange={onChange} />);
    expect(screen.queryByRole('tabpanel')).toBeNull();
    fireEvent.click(screen.getByRole('tab', { name: 'Баны' }));
    expect(onChange).not.toHaveBeenCalled();
  });
});

describe('ToggleChip', () => {
  it.each([true, false])('checked %s reports the opposite and keeps no state', (checked) => {
    const onChange = vi.fn();
    render(<ToggleChip checked={checked} onChange={onChange} label="Онлайн" />);
    const chip = screen.getByRole('button', { name: 'Онлайн' });
    expect(chip.getAttribute('aria-pressed')).toBe(String(checked));
    fireEvent.click(chip);
    expect(onChange).toHaveBeenCalledWith(!checked);
    expect(chip.getAttribute('aria-pressed')).toBe(String(checked));
  });
});
