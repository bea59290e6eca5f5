import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { TagChip } from './TagChip';

afterEach(cleanup);

describe('TagChip', () => {
  it.each([
    ['plain', undefined],
    ['clickable', vi.fn()],
  ])('%s chip shows its title as the tooltip', (_name, onClick) => {
    const { container } = render(<TagChip label="CS2" title="Counter-Strike" onClick={onClick} />);
    const chip = container.firstElementChild as HTMLElement;
    expect(chip.title).toBe('Counter-Strike');
    expect(chip.tagName).toBe(onClick ? 'BUTTON' : 'SPAN');
  });

  it('is neutral without a colour and tinted with one', () => {
    const { container, rerender } = render(<TagChip label="Тег" />);
    const chip = () => container.firstElementChild as HTMLElement;
    expect(chip().dataset.tinted).toBeUndefined();
    expect(chip().style.getPropertyValue('--tag-color')).toBe('');
    rerender(<TagChip label="Тег" color="#589C3E" />);
    expect(chip().dataset.tinted).toBe('true');
    expect(chip().style.getPropertyValue('--tag-color')).toBe('#589C3E');
  });

  it('runs its click handler', () => {
    const onClick = vi.fn();
    render(<TagChip label="Тег" onClick={onClick} />);
    fireEvent.click(screen.getByRole('button', { name: 'Тег' }));
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});
