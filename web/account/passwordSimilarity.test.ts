import { describe, expect, it } from 'vitest';
import { passwordProblem } from '../../local-service/src/identity/passwordPolicy';
import { isPasswordTooSimilarToEmail } from './passwordSimilarity';

// The forms' check must refuse exactly what the identity service refuses as too similar.
const CASES: Array<[password: string, email: string, similar: boolean]> = [
  ['anna@example.com', 'anna@example.com', true],
  ['ANNA@EXAMPLE.COM', 'anna@example.com', true],
  ['anna@example.com!!!!', 'anna@example.com', true],
  ['anna.smith2024', 'anna.smith@example.com', true],
  ['xanna@example', 'anna@example.com', true],
  ['anna2024!', 'anna@example.com', false],
  ['annabelle-1988', 'anna@example.com', false],
  ['correct horse battery', 'anna@example.com', false],
  ['Пароль-на-русском', 'anna@example.com', false],
  ['long enough', 'a@b.co', false],
  ['qwertyuiop', 'qwerty@mail.ru', true],
];

describe('isPasswordTooSimilarToEmail', () => {
  it.each(CASES)('%j against %j: %s, as the service decides', (password, email, similar) => {
    expect(isPasswordTooSimilarToEmail(password, email)).toBe(similar);
    expect(passwordProblem(password, email)?.id === 4000031).toBe(similar);
  });
});
