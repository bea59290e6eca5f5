import { createHmac, timingSafeEqual } from 'node:crypto';

export type JwtClaims = Record<string, unknown>;

/** Why a token was not accepted: it is not ours (or not well formed), or its `exp` has passed. */
export type JwtRefusal = 'invalid' | 'expired';

const HEADER = Buffer.from(JSON.stringify({ alg: 'HS256', typ: 'JWT' })).toString('base64url');

const signature = (signingInput: string, secret: string): Buffer => createHmac('sha256', secret).update(signingInput).digest();

/** A compact HS256 JWT of the claims. */
export function signJwt(claims: JwtClaims, secret: string): string {
  const signingInput = `${HEADER}.${Buffer.from(JSON.stringify(claims)).toString('base64url')}`;
  return `${signingInput}.${signature(signingInput, secret).toString('base64url')}`;
}

function decodeJson(part: string): unknown {
  try {
    return JSON.parse(Buffer.from(part, 'base64url').toString('utf8'));
  } catch {
    return undefined;
  }
}

const isObject = (value: unknown): value is JwtClaims => typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * The claims of an HS256 token signed with the secret. Only HS256 is taken, so a token naming
 * another algorithm (or "none") is never read as signed; a numeric `exp` at or before now expires it.
 */
export function verifyJwt(token: string, secret: string, nowMs: number): JwtClaims | JwtRefusal {
  const parts = token.split('.');
  if (parts.length !== 3) return 'invalid';
  const [header, payload, sent] = parts;
  const headerJson = decodeJson(header);
  if (!isObject(headerJson) || headerJson.alg !== 'HS256') return 'invalid';
  const expected = signature(`${header}.${payload}`, secret);
  const given = Buffer.from(sent, 'base64url');
  if (given.length !== expected.length || !timingSafeEqual(given, expected)) return 'invalid';
  const claims = decodeJson(payload);
  if (!isObject(claims)) return 'invalid';
  if (claims.exp !== undefined && typeof claims.exp !== 'number') return 'invalid';
  if (typeof claims.exp === 'number' && claims.exp * 1000 <= nowMs) return 'expired';
  return claims;
}
