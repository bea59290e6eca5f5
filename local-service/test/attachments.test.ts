import { describe, expect, it } from 'vitest';
import { DEMO_CHANNELS } from '../src/api/demoCommunity';
import { BOB_HISTORY_LAST_READ, HISTORY_MESSAGE_COUNT } from '../src/api/demoHistory';
import { probeImage } from '../src/attachments/imageProbe';
import { solidPng } from '../src/attachments/solidPng';
import { ALICE, BOB, call, useLocalService, type Json } from './harness';

const APP_ORIGIN = 'app://localhost';
const ALICE_ID = '1000000000000000001';
const BOB_ID = '1000000000000000002';
const { general: GENERAL, aliceAndBob: DIRECT, history: HISTORY } = DEMO_CHANNELS;

/** A GIF of the given frames; the image data is a stub, only the block structure counts here. */
function gif(width: number, height: number, frames: number): Buffer {
  const screen = [0x47, 0x49, 0x46, 0x38, 0x39, 0x61, width & 0xff, width >> 8, height & 0xff, height >> 8, 0, 0, 0];
  const frame = [0x2c, 0, 0, 0, 0, width & 0xff, width >> 8, height & 0xff, height >> 8, 0, 2, 2, 0x4c, 0x01, 0];
  return Buffer.from([...screen, ...Array.from({ length: frames }, () => frame).flat(), 0x3b]);
}

function jpeg(width: number, height: number): Buffer {
  const app0 = [0xff, 0xe0, 0, 16, 0x4a, 0x46, 0x49, 0x46, 0, 1, 1, 0, 0, 1, 0, 1, 0, 0];
  const frame = [0xff, 0xc0, 0, 17, 8, height >> 8, height & 0xff, width >> 8, width & 0xff, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1];
  return Buffer.from([0xff, 0xd8, ...app0, ...frame, 0xff, 0xd9]);
}

describe('image probe', () => {
  it.each([
    ['a PNG', solidPng(300, 200, [1, 2, 3]), { type: 'image/png', width: 300, height: 200, frames: 1 }],
    ['a JPEG', jpeg(5000, 3000), { type: 'image/jpeg', width: 5000, height: 3000, frames: 1 }],
    ['an animated GIF', gif(40, 30, 3), { type: 'image/gif', width: 40, height: 30, frames: 3 }],
    ['text named like a picture', Buffer.from('just some text, not a picture'), undefined],
    ['a PNG cut after its signature', solidPng(10, 10, [0, 0, 0]).subarray(0, 12), undefined],
  ])('%s', (_name, bytes, facts) => {
    expect(probeImage(bytes)).toEqual(facts);
  });
});

describe('attachments: upload slot, object store, completion, download', () => {
  const { api, login, advanceClock } = useLocalService();

  const slot = (token: string, channelId: string, body: Record<string, unknown>) =>
    call('POST', api(`/api/v1/channels/${channelId}/attachments/uploads`), { token, body: { channel_id: channelId, idempotency_key: '', ...body } });

  /** Posts the file with the slot's fields, in the order given, as the web view does. */
  async function post(opened: Json, file: Buffer, type: string) {
    const form = new FormData();
    for (const [name, value] of Object.entries(opened.upload_form_fields as Record<string, string>)) form.append(name, value);
    form.append('file', new Blob([new Uint8Array(file)], { type }), 'picture');
    return fetch(opened.upload_url, { method: 'POST', body: form, headers: { Origin: APP_ORIGIN } });
  }

  const complete = (token: string, channelId: string, attachmentId: string) =>
    call('POST', api(`/api/v1/channels/${channelId}/attachments/${attachmentId}/complete`), { token, body: { channel_id: channelId, attachment_id: attachmentId } });

  async function uploaded(token: string, file: Buffer, type: string, channelId = GENERAL) {
    const opened = (await slot(token, channelId, { content_type: type, size_bytes: String(file.length) })).json;
    expect((await post(opened, file, type)).status).toBe(204);
    return opened.attachment_id as string;
  }

  const reasonOf = (answer: Json) => answer.json.details?.[0]?.reason;

  it('takes a picture in three steps, puts it into a message and serves it through an expiring address with CORS for the app', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    const picture = solidPng(320, 180, [200, 40, 40]);
    const opened = (await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: String(picture.length), idempotency_key: 'k1' })).json;
    expect(Object.keys(opened.upload_form_fields)).toEqual(['key', 'token']);
    expect((await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: String(picture.length), idempotency_key: 'k1' })).json.attachment_id).toBe(
      opened.attachment_id,
    );
    const upload = await post(opened, picture, 'image/png');
    expect([upload.status, upload.headers.get('access-control-allow-origin')]).toEqual([204, APP_ORIGIN]);

    const done = await complete(alice, GENERAL, opened.attachment_id);
    expect(done.json.attachment).toEqual({
      id: opened.attachment_id,
      content_type: 'image/png',
      size_bytes: String(picture.length),
      width: 320,
      height: 180,
      animated: false,
    });

    const sent = await call('POST', api(`/api/v1/channels/${GENERAL}/messages`), { token: alice, body: { content: '', nonce: 'n', attachment_id: opened.attachment_id } });
    expect(sent.status).toBe(200);
    const again = await call('POST', api(`/api/v1/channels/${GENERAL}/messages`), { token: alice, body: { content: 'x', nonce: 'n2', attachment_id: opened.attachment_id } });
    expect([again.status, again.json.code]).toEqual([400, 3]);

    const bob = await login(BOB.email, BOB.password);
    const address = await call('POST', api(`/api/v1/channels/${GENERAL}/messages/${sent.json.message_id}/attachments/${opened.attachment_id}/download-url`), {
      token: bob,
      body: {},
    });
    const download = await fetch(address.json.url, { headers: { Origin: APP_ORIGIN } });
    expect([download.status, download.headers.get('content-type'), download.headers.get('access-control-allow-origin')]).toEqual([200, 'image/png', APP_ORIGIN]);
    expect(Buffer.from(await download.arrayBuffer()).equals(picture)).toBe(true);

    const tampered = address.json.url.replace(/signature=./, (prefix: string) => `${prefix.slice(0, -1)}${prefix.endsWith('0') ? '1' : '0'}`);
    expect((await fetch(tampered)).status).toBe(403);
    await advanceClock(5 * 60_000 + 1);
    expect((await fetch(address.json.url)).status).toBe(403);
  });

  it('refuses what the slot did not declare, serves nothing that was not completed, and names the reason of every refused picture', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    const picture = solidPng(64, 64, [0, 0, 0]);

    expect(reasonOf(await slot(alice, GENERAL, { content_type: 'image/bmp', size_bytes: '100' }))).toBe('UNSUPPORTED_MEDIA_TYPE');
    expect(reasonOf(await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: String(10 * 1024 * 1024 + 1) }))).toBe('MEDIA_TOO_LARGE');

    const small = (await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: String(picture.length - 1) })).json;
    expect((await post(small, picture, 'image/png')).status).toBe(413);
    const asJpeg = (await slot(alice, GENERAL, { content_type: 'image/jpeg', size_bytes: String(picture.length) })).json;
    expect((await post(asJpeg, picture, 'image/jpeg')).status).toBe(415);
    expect(await complete(alice, GENERAL, asJpeg.attachment_id)).toMatchObject({ status: 400, json: { code: 9 } });
    expect((await post({ ...asJpeg, upload_form_fields: { ...asJpeg.upload_form_fields, token: 'guess' } }, jpeg(10, 10), 'image/jpeg')).status).toBe(403);

    const cases: Array<[string, Buffer, string, string]> = [
      ['a side over 4096 px', solidPng(5000, 2, [0, 0, 0]), 'image/png', 'DIMENSIONS_EXCEEDED'],
      ['301 frames', gif(8, 8, 301), 'image/gif', 'ANIMATION_LIMITS_EXCEEDED'],
      ['a PNG without its image header', Buffer.concat([picture.subarray(0, 8), Buffer.alloc(40)]), 'image/png', 'MALFORMED_MEDIA'],
    ];
    for (const [name, file, type, reason] of cases) {
      const id = await uploaded(alice, file, type);
      const refused = await complete(alice, GENERAL, id);
      expect([name, refused.status, refused.json.code, refused.json.details[0]]).toEqual([
        name,
        400,
        3,
        { '@type': 'type.googleapis.com/google.rpc.ErrorInfo', reason, domain: 'vorn.messaging', metadata: {} },
      ]);
    }

    // An uploaded but uncompleted picture cannot go into a message.
    const pending = await uploaded(alice, picture, 'image/png');
    const sent = await call('POST', api(`/api/v1/channels/${GENERAL}/messages`), { token: alice, body: { content: 'x', nonce: 'n', attachment_id: pending } });
    expect(sent.status).toBe(400);
  });

  it('answers RESOURCE_EXHAUSTED once a user opens too many slots in a minute', async () => {
    const alice = await login(ALICE.email, ALICE.password);
    const codes: number[] = [];
    for (let i = 0; i < 31; i++) codes.push((await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: '10' })).status);
    expect(codes.slice(0, 30).every((status) => status === 200)).toBe(true);
    const refused = await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: '10' });
    expect([refused.status, refused.json.code]).toEqual([429, 8]);
    await advanceClock(60_000);
    expect((await slot(alice, GENERAL, { content_type: 'image/png', size_bytes: '10' })).status).toBe(200);
  });

  it('answers the preflight of the object store for the app origin', async () => {
    const answer = await fetch(api('/objects/attachments'), {
      method: 'OPTIONS',
      headers: { Origin: APP_ORIGIN, 'Access-Control-Request-Method': 'POST' },
    });
    expect([answer.status, answer.headers.get('access-control-allow-origin'), answer.headers.get('access-control-allow-methods')]).toEqual([
      204,
      APP_ORIGIN,
      'GET, POST',
    ]);
  });
});

describe('blocks and the seeded history', () => {
  const { api, login } = useLocalService();

  it('refuses messages both ways in a conversation once one side blocks, and lets them through after unblocking', async () => {
    const [alice, bob] = [await login(ALICE.email, ALICE.password), await login(BOB.email, BOB.password)];
    const send = (token: string) => call('POST', api(`/api/v1/channels/${DIRECT}/messages`), { token, body: { content: 'Привет', nonce: 'n' } });
    const block = (method: string, id: string) => call(method, api(`/api/users/@me/blocks/${id}`), { token: bob });

    expect((await block('PUT', ALICE_ID)).status).toBe(204);
    expect((await block('PUT', ALICE_ID)).status).toBe(204);
    expect((await call('GET', api('/api/users/@me/blocks'), { token: bob })).json.blocks.map((entry: Json) => entry.user.id)).toContain(ALICE_ID);
    expect([(await send(alice)).json.code, (await send(bob)).json.code]).toEqual([7, 7]);
    expect((await block('DELETE', ALICE_ID)).status).toBe(204);
    expect((await send(alice)).status).toBe(200);

    expect((await block('PUT', BOB_ID)).status).toBe(400);
    expect((await block('PUT', '42')).status).toBe(404);
  });

  it('opens the history channel for Bob right after his read marker and pages back to its start', async () => {
    const bob = await login(BOB.email, BOB.password);
    const page = async (query: string) => (await call('GET', api(`/api/v1/channels/${HISTORY}/messages?limit=30${query}`), { token: bob })).json;
    const first = await page(`&after_message_id=${BOB_HISTORY_LAST_READ}`);
    expect(BigInt(first.messages[0].id)).toBe(BigInt(BOB_HISTORY_LAST_READ) + 1n);
    expect([first.has_more_before, first.has_more_after]).toEqual([true, true]);

    let oldest = first.messages[0].id;
    let seen = first.messages.length;
    for (let more = true; more; ) {
      const older = await page(`&before_message_id=${oldest}`);
      seen += older.messages.length;
      oldest = older.messages[older.messages.length - 1].id;
      more = older.has_more_before;
    }
    expect(seen).toBe(HISTORY_MESSAGE_COUNT - 44 + 30);
    const kinds = new Set((await page('&limit=100')).messages.map((message: Json) => (message.attachment ? 'picture' : message.content.includes('](') ? 'link' : 'text')));
    expect(kinds).toEqual(new Set(['picture', 'link', 'text']));
  });
});
