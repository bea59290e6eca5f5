import { describe, expect, it } from 'vitest';
import { birthDateError } from './birthDateRules';
import { validateChangePassword } from './changePasswordRules';
import { displayNameError } from './displayNameRules';
import { firstFailure, type FieldRule } from './formRules';
import { loginRules } from './loginRules';
import { recoveryEmailRules, recoveryPasswordRules } from './recoveryRules';
import { consentError, REGISTRATION_DEFAULTS, registrationRules, type RegistrationValues } from './registrationRules';

const check = <V>(rules: readonly FieldRule<V>[], value: string, values: V) => firstFailure(rules, value, values);

describe('sign-in rules', () => {
  it.each([
    ['email', '', 'Вы не ввели E-mail'],
    ['email', 'anna@example', 'Неправильный формат E-mail'],
    ['email', 'anna.example.com', 'Неправильный формат E-mail'],
    ['email', 'anna@example.com', undefined],
    // Unanchored: surrounding blanks pass, and the address is sent as typed.
    ['email', '  anna@example.com ', undefined],
    ['password', '', 'Вы не ввели пароль'],
    ['password', '1234567', 'Минимум 8 символов'],
    ['password', '12345678', undefined],
    ['password', 'x'.repeat(500), undefined],
  ] as const)('%s %j: %s', (field, value, expected) => {
    expect(check(loginRules[field], value, {})).toBe(expected);
  });
});

describe('registration rules', () => {
  const values = (changes: Partial<RegistrationValues>): RegistrationValues => ({ ...REGISTRATION_DEFAULTS, ...changes });

  it.each([
    ['email', values({}), 'Вы не ввели E-mail'],
    ['email', values({ email: 'anna@localhost' }), 'Неправильный формат E-mail'],
    ['email', values({ email: 'anna@example.com' }), undefined],
    ['password', values({}), 'Вы не ввели пароль'],
    ['password', values({ password: 'short' }), 'Минимум 8 символов'],
    ['password', values({ password: 'long enough' }), undefined],
    // Refused by the client the way the service would refuse it after the second step.
    ['password', values({ email: 'anna@example.com', password: 'Anna@Example.com' }), 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['password', values({ email: 'anna.smith@example.com', password: 'anna.smith2024' }), 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['password', values({ email: 'anna@example.com', password: 'anna@example.org' }), 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['password', values({ email: 'anna@example.com', password: 'correct horse battery' }), undefined],
    ['passwordRepeat', values({ password: 'long enough' }), 'Повторите пароль'],
    ['passwordRepeat', values({ password: 'long enough', passwordRepeat: 'long enougH' }), 'Пароли не совпадают'],
    ['passwordRepeat', values({ password: 'long enough', passwordRepeat: 'long enough' }), undefined],
    ['display_name', values({}), 'Вы не ввели отображаемое имя'],
    ['display_name', values({ display_name: 'Ann' }), 'Минимум 4 символа'],
    ['display_name', values({ display_name: 'Anna!' }), 'Допустимы буквы, цифры, пробел, «_» и «.»'],
    ['display_name', values({ display_name: 'Анна_2000 v.2' }), undefined],
  ] as const)('%s of %j: %s', (field, form, expected) => {
    expect(check(registrationRules[field], form[field], form)).toBe(expected);
  });

  it.each([
    ['consentPrivacy', false, 'Примите политику персональных данных'],
    ['consentTerms', false, 'Примите пользовательское соглашение'],
    ['consentPrivacy', true, undefined],
    ['consentTerms', true, undefined],
  ] as const)('%s ticked %s: %s', (consent, ticked, expected) => {
    expect(consentError(consent, ticked)).toBe(expected);
  });
});

describe('display name rules', () => {
  it.each([
    ['Ann', 'Минимум 4 символа'],
    ['Anna', undefined],
    ['a'.repeat(32), undefined],
    ['a'.repeat(33), 'Максимум 32 символа'],
    ['Анна Ли', undefined],
    ['名前です', undefined],
    ['٣٤٥٦', undefined],
    ['Anna!', 'Допустимы буквы, цифры, пробел, «_» и «.»'],
    ['Anna-Li', 'Допустимы буквы, цифры, пробел, «_» и «.»'],
    // An emoji is two UTF-16 code units, and not a letter.
    ['Ann😀', 'Допустимы буквы, цифры, пробел, «_» и «.»'],
  ])('%j: %s', (name, expected) => {
    expect(displayNameError(name)).toBe(expected);
  });
});

describe('password recovery rules', () => {
  it.each([
    ['', 'Введите email'],
    ['anna', 'Введите корректный email'],
    ['anna@example.com', undefined],
  ])('e-mail %j: %s', (email, expected) => {
    expect(check(recoveryEmailRules, email, {})).toBe(expected);
  });

  const rules = recoveryPasswordRules('Anna@Example.com');
  it.each([
    ['', 'Введите новый пароль'],
    ['1234567', 'Пароль должен содержать не менее 8 символов'],
    ['x'.repeat(64), undefined],
    ['x'.repeat(65), 'Пароль не должен превышать 64 символа'],
    ['anna@example.com', 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['  ANNA@EXAMPLE.COM ', 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['anna@example.com1', 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть'],
    ['anna2024!', undefined],
    ['correct horse battery', undefined],
  ])('new password %j: %s', (password, expected) => {
    expect(check(rules.password, password, { password, passwordRepeat: '' })).toBe(expected);
  });

  it.each([
    ['', 'Подтвердите новый пароль'],
    ['secret-pass', 'Пароли не совпадают'],
    ['secret pass', undefined],
  ])('repeat %j of "secret pass": %s', (repeat, expected) => {
    expect(check(rules.passwordRepeat, repeat, { password: 'secret pass', passwordRepeat: repeat })).toBe(expected);
  });
});

describe('password change rules', () => {
  const email = 'Anna@Example.com';
  it.each([
    [
      'an empty form marks all three fields',
      { current: '', next: '', repeat: '' },
      { current: 'Введите текущий пароль', next: 'Введите новый пароль', repeat: 'Подтвердите новый пароль' },
    ],
    ['a short new password', { current: 'old', next: 'short', repeat: 'short' }, { next: 'Пароль должен содержать не менее 8 символов' }],
    ['a long new password', { current: 'old', next: 'x'.repeat(129), repeat: 'x'.repeat(129) }, { next: 'Пароль не должен превышать 128 символов' }],
    ['128 characters', { current: 'old', next: 'x'.repeat(128), repeat: 'x'.repeat(128) }, {}],
    ['the address in other letter case', { current: 'old', next: 'anna@example.com', repeat: 'anna@example.com' }, { next: 'Пароль слишком похож на email: он не должен повторять адрес почты или большую его часть' }],
    ['the address with a blank added', { current: 'old', next: 'anna@example.com ', repeat: 'anna@example.com ' }, {}],
    ['a repeat that differs', { current: 'old', next: 'new password', repeat: 'new passw0rd' }, { repeat: 'Пароли не совпадают' }],
    ['a sound change', { current: 'old', next: 'new password', repeat: 'new password' }, {}],
  ])('%s', (_case, values, expected) => {
    expect(validateChangePassword(values, email)).toEqual(expected);
  });

  it('has no address to compare with when the account has none', () => {
    expect(validateChangePassword({ current: 'old', next: 'whatever1', repeat: 'whatever1' }, '')).toEqual({});
  });
});

describe('the date of birth', () => {
  // Noon of 17 December 2026, local time.
  const today = new Date(2026, 11, 17, 12);
  it.each([
    ['', 'Вы не указали дату рождения'],
    // The date field holds the typed text while it names no date: half-typed or impossible.
    ['12.04', 'Такой даты нет в календаре'],
    ['30.02.1999', 'Такой даты нет в календаре'],
    ['2001-02-29', 'Такой даты нет в календаре'],
    ['2000-13-01', 'Такой даты нет в календаре'],
    ['2000-02-29', undefined],
    ['1899-12-31', 'Проверьте год рождения'],
    ['1900-01-01', undefined],
    ['2026-12-17', undefined],
    ['2026-12-18', 'Дата рождения не может быть в будущем'],
    ['2030-01-01', 'Дата рождения не может быть в будущем'],
  ] as const)('%j: %s', (value, expected) => {
    expect(birthDateError(value, today)).toBe(expected);
  });
});
