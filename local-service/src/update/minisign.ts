import { createHash, generateKeyPairSync, randomBytes, sign, type KeyObject } from 'node:crypto';

/** An Ed25519 key pair in minisign's form, made when the service starts. */
export interface SigningKey {
  /** 8 random bytes; minisign prints them as a little-endian number. */
  keyId: Buffer;
  privateKey: KeyObject;
  /** The client's updater setting: base64 of the public key file's text. */
  publicKeySetting: string;
}

export function keyIdText(keyId: Buffer): string {
  return Buffer.from(keyId).reverse().toString('hex').toUpperCase();
}

export function generateSigningKey(): SigningKey {
  const { publicKey, privateKey } = generateKeyPairSync('ed25519');
  const keyId = randomBytes(8);
  const rawPublic = publicKey.export({ format: 'der', type: 'spki' }).subarray(-32);
  const file =
    `untrusted comment: minisign public key ${keyIdText(keyId)}\n` +
    `${Buffer.concat([Buffer.from('Ed'), keyId, rawPublic]).toString('base64')}\n`;
  return { keyId, privateKey, publicKeySetting: Buffer.from(file).toString('base64') };
}

/**
 * The prehashed minisign signature of `data` (BLAKE2b-512, then Ed25519) with its global
 * signature over the trusted comment, in the feed's form: base64 of the .minisig text.
 */
export function signMinisign(data: Buffer, key: SigningKey, trustedComment: string): string {
  const digest = createHash('blake2b512').update(data).digest();
  const signature = sign(null, digest, key.privateKey);
  const globalSignature = sign(null, Buffer.concat([signature, Buffer.from(trustedComment)]), key.privateKey);
  const file =
    'untrusted comment: signature from local-service secret key\n' +
    `${Buffer.concat([Buffer.from('ED'), key.keyId, signature]).toString('base64')}\n` +
    `trusted comment: ${trustedComment}\n` +
    `${globalSignature.toString('base64')}\n`;
  return Buffer.from(file).toString('base64');
}
