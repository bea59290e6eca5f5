import { act, cleanup, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { ProgressBar } from './ProgressBar';
import { useVolumeMuteToggle } from './useVolumeMuteToggle';
import { VolumeSlider } from './VolumeSlider';

afterEach(cleanup);

describe('ProgressBar', () => {
  it.each([
    [130, '100', '100%'],
    [-5, '0', '0%'],
    [42, '42', '42%'],
  ])('value %s reports %s and fills %s', (value, now, width) => {
    const { container } = render(<ProgressBar value={value} label="Загрузка" />);
    const bar = screen.getByRole('progressbar', { name: 'Загрузка' });
    expect(bar.getAttribute('aria-valuenow')).toBe(now);
    expect((container.querySelector('.ProgressBar-fill') as HTMLElement).style.width).toBe(width);
  });

  it('without a value slides and has no aria-valuenow', () => {
    render(<ProgressBar ariaLabel="busy" />);
    const bar = screen.getByRole('progressbar', { name: 'busy' });
    expect(bar.hasAttribute('aria-valuenow')).toBe(false);
    expect(bar.dataset.indeterminate).toBe('true');
  });
});

describe('VolumeSlider', () => {
  it.each([
    [0.5, false, 'speaker', '50%', '50%'],
    [0.49, false, 'speakerlow', '49%', '49%'],
    [0.8, true, 'speakeroff', '80%', '80%'],
    [0, false, 'speakeroff', '0%', '0%'],
    [1.7, false, 'speaker', '100%', '100%'],
  ])('at %s (muted %s) shows %s and %s', (value, muted, icon, text, fill) => {
    const { container } = render(<VolumeSlider value={value} muted={muted} onChange={() => {}} ariaLabel="volume" />);
    expect(container.querySelector('use')!.getAttribute('href')).toMatch(new RegExp(`#icons/${icon}$`));
    expect(container.querySelector('.VolumeSlider-percent')!.textContent).toBe(text);
    expect((container.firstChild as HTMLElement).style.getPropertyValue('--range-percent')).toBe(fill);
  });
});

describe('useVolumeMuteToggle', () => {
  function setup(initial: number) {
    return renderHook(() => {
      const [volume, setVolume] = useState(initial);
      return { volume, ...useVolumeMuteToggle(volume, setVolume) };
    });
  }

  it('at 0.3 a click reports 0 and a second click 0.3', () => {
    const { result } = setup(0.3);
    act(() => result.current.handleIconClick());
    expect(result.current.volume).toBe(0);
    act(() => result.current.handleIconClick());
    expect(result.current.volume).toBe(0.3);
  });

  it('after dragging from 0.2 down to 0 a click brings back 0.2', () => {
    const { result } = setup(0.6);
    act(() => result.current.handleChange(0.2));
    act(() => result.current.handleChange(0));
    act(() => result.current.handleIconClick());
    expect(result.current.volume).toBe(0.2);
  });

  it('starting at 0 a click reports the restore value', () => {
    const { result } = setup(0);
    act(() => result.current.handleIconClick());
    expect(result.current.volume).toBe(1);
  });

  it('drives a slider through its icon button', () => {
    function Voice() {
      const [volume, setVolume] = useState(0.4);
      const { handleChange, handleIconClick } = useVolumeMuteToggle(volume, setVolume);
      return <VolumeSlider value={volume} onChange={handleChange} onIconClick={handleIconClick} iconAriaLabel="Выключить звук" />;
    }
    const { container } = render(<Voice />);
    fireEvent.click(screen.getByRole('button', { name: 'Выключить звук' }));
    expect(container.querySelector('.VolumeSlider-percent')!.textContent).toBe('0%');
  });
});
