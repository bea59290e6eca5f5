import { describe, expect, it } from 'vitest';
import { serverNameError } from './serverNameRules';

describe('a server name', () => {
  it.each([
    ['', 'Вы не ввели название сервера'],
    ['     ', 'Вы не ввели название сервера'],
    ['ab', 'Минимум 3 символа'],
    // Blanks around a name do not count.
    ['  ab  ', 'Минимум 3 символа'],
    ['abc', undefined],
    ['x'.repeat(64), undefined],
    ['x'.repeat(65), 'Максимум 64 символа'],
    ['x'.repeat(89), 'Максимум 64 символа'],
    // A character outside the basic plane is one character, not two.
    ['🎮'.repeat(64), undefined],
    ['🎮🎮', 'Минимум 3 символа'],
  ])('%j: %s', (typed, expected) => {
    expect(serverNameError(typed)).toBe(expected);
  });
});
