import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { changeLanguage } from './i18n';
import { LanguageSwitchLink } from './LanguageSwitchLink';

afterEach(async () => {
  cleanup();
  localStorage.clear();
  await changeLanguage('ru');
});

describe('LanguageSwitchLink', () => {
  it('offers the language not in use, whatever an earlier start stored', async () => {
    // The program starts in Russian even when English was chosen before a restart.
    localStorage.setItem('vorn_lang', '"en"');
    render(<LanguageSwitchLink />);
    fireEvent.click(screen.getByRole('button', { name: 'switch to English' }));
    expect(localStorage.getItem('vorn_lang')).toBe('"en"');
    fireEvent.click(await screen.findByRole('button', { name: 'изменить язык на Русский' }));
    expect(localStorage.getItem('vorn_lang')).toBe('"ru"');
    expect(await screen.findByRole('button', { name: 'switch to English' })).toBeTruthy();
  });

  it('follows a change of language made elsewhere', async () => {
    localStorage.setItem('vorn_lang', '{broken');
    render(<LanguageSwitchLink />);
    await changeLanguage('en');
    expect(await screen.findByRole('button', { name: 'изменить язык на Русский' })).toBeTruthy();
  });
});
