import { randomBytes, randomInt, randomUUID } from 'node:crypto';

export const newUuid = (): string => randomUUID();

const TOKEN_ALPHABET = 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789';

/** Opaque session token in the identity server's "ory_st_" form. */
export function newSessionToken(): string {
  const bytes = randomBytes(32);
  let token = 'ory_st_';
  for (const byte of bytes) token += TOKEN_ALPHABET[byte % TOKEN_ALPHABET.length];
  return token;
}

/** The six-digit one-time code of verification and recovery mails. */
export function newOneTimeCode(): string {
  return String(randomInt(0, 1_000_000)).padStart(6, '0');
}

const SNOWFLAKE_EPOCH_MS = 1_704_067_200_000n; // 2024-01-01T00:00:00Z
let lastSnowflake = 0n;

/** 64-bit time-ordered id as the REST API writes it: a decimal string. */
export function newSnowflake(nowMs: number): string {
  let id = (BigInt(nowMs) - SNOWFLAKE_EPOCH_MS) << 22n;
  if (id <= lastSnowflake) id = lastSnowflake + 1n;
  lastSnowflake = id;
  return id.toString();
}
