import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Collapsible } from './Collapsible';

afterEach(cleanup);

describe('Collapsible', () => {
  it('uncontrolled it toggles its children and headers', () => {
    const onToggle = vi.fn();
    render(
      <Collapsible header="Section" headerOpen="Свернуть" onToggle={onToggle}>
        body
      </Collapsible>,
    );
    expect(screen.getByText('body')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Свернуть' }));
    expect(onToggle).toHaveBeenCalledWith(false);
    expect(screen.queryByText('body')).toBeNull();
    expect(screen.getByRole('button', { name: 'Section' }).getAttribute('aria-expanded')).toBe('false');
  });

  it('controlled by an owner that ignores onToggle it stays as open says', () => {
    const onToggle = vi.fn();
    render(
      <Collapsible header="Расширенные настройки" open={false} onToggle={onToggle}>
        body
      </Collapsible>,
    );
    fireEvent.click(screen.getByRole('button'));
    expect(onToggle).toHaveBeenCalledWith(true);
    expect(screen.queryByText('body')).toBeNull();
  });
});
