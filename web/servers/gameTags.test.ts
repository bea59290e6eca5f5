import { describe, expect, it } from 'vitest';
import { gameTagLabel, localeFlag, SERVER_GAME_TAGS } from './gameTags';

describe('game tags and locale flags', () => {
  it('labels known tags and shows unknown ones as they are', () => {
    expect(gameTagLabel('dota')).toBe('Dota 2');
    expect(gameTagLabel('tanks')).toBe('tanks');
    expect(SERVER_GAME_TAGS).toHaveLength(12);
  });

  it.each([
    ['en_US', '🇺🇸'],
    ['pt-BR', '🇧🇷'],
    ['ru-RU', '🇷🇺'],
    ['ru', undefined],
    ['', undefined],
    [undefined, undefined],
    ['zh-Hans-CN', undefined],
  ])('%j gives %j', (locale, flag) => {
    expect(localeFlag(locale)).toBe(flag);
  });
});
