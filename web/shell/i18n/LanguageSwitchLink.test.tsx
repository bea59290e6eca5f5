import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { changeLanguage } from './i18n';
import { LanguageSwitchLink } from './LanguageSwitchLink';

afterEach(async () => {
  cleanup();
  localStorage.clear();
  vi.restoreAllMocks();
  await changeLanguage('ru');
});

describe('LanguageSwitchLink', () => {
  it('offers Russian while English is stored, and switches back on a click', async () => {
    localStorage.setItem('vorn_lang', '"en"');
    render(<LanguageSwitchLink />);
    fireEvent.click(screen.getByRole('button', { name: 'изменить язык на Русский' }));
    expect(localStorage.getItem('vorn_lang')).toBe('"ru"');
    expect(await screen.findByRole('button', { name: 'switch to English' })).toBeTruthy();
  });

  it('offers English after logging an unreadable stored value', () => {
    const log = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    localStorage.setItem('vorn_lang', '{broken');
    render(<LanguageSwitchLink />);
    expect(screen.getByRole('button', { name: 'switch to English' })).toBeTruthy();
    expect(log).toHaveBeenCalledWith('Error getting item from localStorage', expect.any(SyntaxError));
  });

  it('shows nothing for another stored language', () => {
    localStorage.setItem('vorn_lang', '"de"');
    const { container } = render(<LanguageSwitchLink />);
    expect(container.innerHTML).toBe('');
  });
});
