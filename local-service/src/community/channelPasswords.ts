import { randomBytes, scryptSync, timingSafeEqual } from 'node:crypto';

// Channel passwords are shared among a server's members and checked often: a lighter scrypt
// than the accounts', in the same "scrypt$<salt>$<key>" form. Never stored or logged in clear.
const KEY_LENGTH = 32;
const COST = 1024;

export const CHANNEL_PASSWORD_MIN_LENGTH = 4;
export const CHANNEL_PASSWORD_MAX_LENGTH = 64;

export function hashChannelPassword(password: string): string {
  const salt = randomBytes(16);
  const key = scryptSync(password, salt, KEY_LENGTH, { N: COST });
  return `scrypt$${salt.toString('base64')}$${key.toString('base64')}`;
}

export function channelPasswordMatches(password: string, stored: string): boolean {
  const [scheme, salt, key] = stored.split('$');
  if (scheme !== 'scrypt' || !salt || !key) return false;
  const expected = Buffer.from(key, 'base64');
  const actual = scryptSync(password, Buffer.from(salt, 'base64'), KEY_LENGTH, { N: COST });
  return actual.length === expected.length && timingSafeEqual(actual, expected);
}
