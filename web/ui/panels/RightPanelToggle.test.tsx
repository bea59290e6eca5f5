import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { MobileBackButton } from './MobileBackButton';
import { RightPanelToggle } from './RightPanelToggle';

afterEach(cleanup);

function setWindowWidth(width: number) {
  Object.defineProperty(window, 'innerWidth', { configurable: true, value: width });
  window.dispatchEvent(new Event('resize'));
}

const ui = () => useUserSettingsStore.getState().settings.ui;
const glyph = () => document.querySelector('button use')?.getAttribute('href')?.split('#')[1];

beforeEach(() => {
  useUserSettingsStore.getState().reset();
  act(() => useUserSettingsStore.getState().setMobilePanelState('main'));
});
afterEach(() => setWindowWidth(1024));

describe('RightPanelToggle', () => {
  it('on the narrow layout shows the panel, then goes back to "main" keeping the stored visibility', () => {
    setWindowWidth(500);
    render(<RightPanelToggle />);
    expect(glyph()).toBe('controls/panelright');
    fireEvent.click(screen.getByRole('button'));
    expect([ui().rightPanelVisible, ui().mobilePanelState]).toEqual([true, 'right']);
    expect(glyph()).toBe('controls/left');
    fireEvent.click(screen.getByRole('button'));
    expect([ui().rightPanelVisible, ui().mobilePanelState]).toEqual([true, 'main']);
  });

  it('on the wide layout only flips and stores the visibility', () => {
    render(<RightPanelToggle />);
    const toggle = screen.getByRole('button');
    fireEvent.click(toggle);
    expect([ui().rightPanelVisible, ui().mobilePanelState]).toEqual([true, 'main']);
    expect(toggle.getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(toggle);
    expect(ui().rightPanelVisible).toBe(false);
  });

  it('is only the row of children for the left panel', () => {
    render(<RightPanelToggle isRight={false}>карточка</RightPanelToggle>);
    expect(screen.queryByRole('button')).toBeNull();
    expect(screen.getByText('карточка').parentElement?.dataset.fill).toBe('true');
  });
});

describe('MobileBackButton', () => {
  it('takes no space at all on a window wider than 661 px', () => {
    const { container } = render(<MobileBackButton />);
    expect(container.innerHTML).toBe('');
  });

  it('shows its target column on the narrow layout, or runs its own action', () => {
    setWindowWidth(661);
    const { rerender } = render(<MobileBackButton />);
    fireEvent.click(screen.getByRole('button'));
    expect(ui().mobilePanelState).toBe('left');
    let ran = false;
    rerender(<MobileBackButton targetPanel="right" onClick={() => (ran = true)} />);
    fireEvent.click(screen.getByRole('button'));
    expect([ran, ui().mobilePanelState]).toEqual([true, 'left']);
  });
});
