import { createHash, createPublicKey, verify } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { call, useLocalService } from './harness';

const PACKAGE = Buffer.concat([Buffer.from('#!/bin/sh\nexit 0\n'), Buffer.alloc(3000, 7)]);

/** Checks a feed signature the way the client does: key id, prehashed signature, global signature. */
function verifies(data: Buffer, signatureSetting: string, pubkeySetting: string): boolean {
  const keyLine = Buffer.from(pubkeySetting, 'base64').toString().split('\n')[1];
  const key = Buffer.from(keyLine, 'base64');
  const publicKey = createPublicKey({ key: { kty: 'OKP', crv: 'Ed25519', x: key.subarray(10).toString('base64url') }, format: 'jwk' });
  const [, signatureLine, trustedLine, globalLine] = Buffer.from(signatureSetting, 'base64').toString().split('\n');
  const signature = Buffer.from(signatureLine, 'base64');
  const trusted = trustedLine.slice('trusted comment: '.length);
  return (
    signature.subarray(0, 2).toString() === 'ED' &&
    signature.subarray(2, 10).equals(key.subarray(2, 10)) &&
    verify(null, createHash('blake2b512').update(data).digest(), publicKey, signature.subarray(10)) &&
    verify(null, Buffer.concat([signature.subarray(10), Buffer.from(trusted)]), publicKey, Buffer.from(globalLine, 'base64'))
  );
}

describe('update feed', () => {
  const { api } = useLocalService();

  async function publish(extra: Record<string, unknown> = {}) {
    const published = await call('PUT', api('/__test/update/release'), {
      body: { version: '0.2.38', notes: '= Новое\n- **быстрее**', pub_date: '2025-01-02T03:04:05Z', package_base64: PACKAGE.toString('base64'), ...extra },
    });
    expect(published.status).toBe(201);
    const feed = await call('GET', api('/desktop/latest.json'));
    const [target, platform] = Object.entries(feed.json.platforms)[0] as [string, { url: string; signature: string }];
    return { feed, target, platform, pubkey: (await call('GET', api('/__test/update/key'))).json.pubkey as string };
  }

  async function download(url: string, range?: string) {
    const res = await fetch(url, { headers: range ? { Range: range } : {} });
    return { status: res.status, range: res.headers.get('content-range'), body: Buffer.from(await res.arrayBuffer()) };
  }

  it('announces nothing until a release is published, and nothing again after a reset', async () => {
    expect((await call('GET', api('/desktop/latest.json'))).status).toBe(204);
    await publish();
    await call('POST', api('/__test/reset'));
    expect((await call('GET', api('/desktop/latest.json'))).status).toBe(204);
  });

  it('serves a release signed with its key, whole or in ranges', async () => {
    const { feed, target, platform, pubkey } = await publish();
    expect(feed.json).toMatchObject({ version: '0.2.38', notes: '= Новое\n- **быстрее**', pub_date: '2025-01-02T03:04:05Z' });
    expect(target).toMatch(/^linux-/);
    expect(Buffer.from(pubkey, 'base64').toString()).toMatch(/^untrusted comment: .*\nRW[A-Za-z0-9+/]{54}\n$/);

    const whole = await download(platform.url);
    expect(whole.status).toBe(200);
    expect(whole.body.equals(PACKAGE)).toBe(true);
    expect(verifies(whole.body, platform.signature, pubkey)).toBe(true);

    expect(await download(platform.url, 'bytes=0-999')).toMatchObject({ status: 206, range: `bytes 0-999/${PACKAGE.length}` });
    const tail = await download(platform.url, `bytes=3000-${PACKAGE.length + 50}`);
    expect(tail).toMatchObject({ status: 206, range: `bytes 3000-${PACKAGE.length - 1}/${PACKAGE.length}` });
    expect(tail.body.equals(PACKAGE.subarray(3000))).toBe(true);
    expect((await download(platform.url, `bytes=${PACKAGE.length}-`)).status).toBe(416);
  });

  it('serves other bytes than it signed when told to tamper', async () => {
    const { platform, pubkey } = await publish({ tamper: true });
    const served = (await download(platform.url)).body;
    expect(served.length).toBe(PACKAGE.length);
    expect(verifies(served, platform.signature, pubkey)).toBe(false);
    expect(verifies(PACKAGE, platform.signature, pubkey)).toBe(true);
  });
});
