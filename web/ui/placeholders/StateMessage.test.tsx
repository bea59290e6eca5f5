import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { StateMessage } from './StateMessage';

afterEach(cleanup);

describe('StateMessage', () => {
  it('puts the secondary action first, then the action', () => {
    const retry = vi.fn();
    render(<StateMessage message="Не удалось загрузить" action={{ label: 'Повторить', onClick: retry }} secondaryAction={{ label: 'Назад', onClick: () => {} }} />);
    expect(screen.getAllByRole('button').map((button) => button.textContent)).toEqual(['Назад', 'Повторить']);
    fireEvent.click(screen.getByRole('button', { name: 'Повторить' }));
    expect(retry).toHaveBeenCalledTimes(1);
  });

  it('shows one button for only a secondary action and no button row without actions', () => {
    const { container, rerender } = render(<StateMessage message="Пусто" secondaryAction={{ label: 'Назад', onClick: () => {} }} />);
    expect(screen.getAllByRole('button')).toHaveLength(1);
    rerender(<StateMessage message="Пусто" />);
    expect(container.querySelector('.StateMessage-actions')).toBeNull();
  });
});
