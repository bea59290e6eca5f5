import { describe, expect, test } from 'vitest';
import { appPerTest } from './support/appPerTest';
import { freePort } from './support/freePort';

// Every command the page can name, called with arguments of every wrong shape through the raw
// web channel (as a hostile page would, bypassing window.__VORN__), must be answered exactly
// once and leave the program running.

const OWN_COMMANDS = [
  'register', 'login', 'logout', 'whoami', 'has_session_token', 'request_verification_code', 'verify_email',
  'recovery_init', 'recovery_submit_code', 'settings_set_password', 'confirm_current_password', 'change_password',
  'api_fetch', 'send_dm_notification', 'set_tray_icon', 'no_such_command',
];
const FACILITY_COMMANDS = [
  'window|set_size', 'window|set_position', 'window|set_min_size', 'window|set_background_color', 'window|inner_size',
  'window|outer_position', 'window|current_monitor', 'window|scale_factor', 'window|is_maximized', 'window|theme',
  'event|emit', 'event|emit_to', 'app|version', 'app|name', 'resources|close', 'store|load', 'store|get', 'store|set',
  'store|save', 'updater|check', 'updater|download_and_install', 'opener|open_url', 'os|platform', 'os|locale',
  'dialog|open', 'tray|new', 'no_such|thing',
].map((name) => `plugin:${name}`);
// These act on any object (close the window, end the process, open a dialog that answers only
// when closed): they get only arguments that are not objects, which must all be refused.
const ACTING_COMMANDS = [
  'plugin:window|close', 'plugin:window|hide', 'plugin:window|minimize', 'plugin:window|toggle_maximize',
  'plugin:window|start_dragging', 'plugin:process|exit', 'plugin:process|restart', 'plugin:dialog|message',
  'plugin:dialog|ask', 'plugin:dialog|confirm',
];

const KEYS = ['value', 'rid', 'key', 'path', 'url', 'event', 'payload', 'code', 'label', 'timeout', 'headers', 'req', 'email', 'id', 'png'];

type Answer = { args: string; count: number; ok?: boolean };
type FuzzWindow = {
  fuzz(calls: Array<[string, string]>): Promise<Answer[]>;
  /** How many of the calls so far were answered other than exactly once. */
  fuzzMiscounted(): number;
};

/** The argument texts every command gets: not objects, empty, one key of each wrong type. */
function argumentTexts(acting: boolean): string[] {
  const notObjects = ['[]', 'null', '"text"', '3', 'true', '[1,{"value":2}]', '{', '', '\u0000'];
  if (acting) return notObjects.filter((text) => text !== 'null');
  const values = ['null', '1.5', '-1', '18446744073709551616', '"x"', '[]', '{}', 'true', '[[[[]]]]',
    JSON.stringify('y'.repeat(20_000)), JSON.stringify({ Physical: { width: 'a', height: null } }),
    JSON.stringify({ Logical: [1, 2] }), '[300,-1,2]'];
  return [...notObjects, '{}', ...KEYS.flatMap((key) => values.map((value) => `{"${key}":${value}}`))];
}

const waitedTooLong = (ms: number) => new Promise<'stalled'>((resolve) => setTimeout(() => resolve('stalled'), ms));

describe('commands with hostile arguments', () => {
  const launch = appPerTest();

  test('every call is answered exactly once and the program lives on', { timeout: 600_000 }, async () => {
    // Commands that reach a service find nothing listening there, at once.
    const nowhere = `http://127.0.0.1:${await freePort()}`;
    const app = await launch({ apiUrl: nowhere, authUrl: nowhere });
    await app.page.evaluate(async () => {
      type Bridge = {
        answered: { connect(handler: (id: string, ok: boolean) => void): void };
        invoke(id: string, name: string, args: string): void;
      };
      const page = window as unknown as FuzzWindow & {
        QWebChannel: new (transport: unknown, ready: (channel: { objects: Record<string, Bridge> }) => void) => unknown;
        qt: { webChannelTransport: unknown };
      };
      const bridge = await new Promise<Bridge>((resolve) => new page.QWebChannel(page.qt.webChannelTransport, (channel) => resolve(channel.objects.bridge)));
      const counts = new Map<string, number>();
      const oks = new Map<string, boolean>();
      let waiting: { ids: Set<string>; done: () => void } | undefined;
      bridge.answered.connect((id, ok) => {
        counts.set(id, (counts.get(id) ?? 0) + 1);
        oks.set(id, ok);
        if (waiting?.ids.delete(id) && waiting.ids.size === 0) waiting.done();
      });
      let next = 0;
      page.fuzzMiscounted = () => Array.from({ length: next }, (_, i) => counts.get(`fuzz:${i}`)).filter((count) => count !== 1).length;
      // Sends the calls and waits for each to be answered; gives how often and how each was.
      page.fuzz = (calls) =>
        new Promise((resolve) => {
          const ids = calls.map(() => `fuzz:${next++}`);
          const report = () => calls.map(([, args], i) => ({ args: args.slice(0, 60), count: counts.get(ids[i]) ?? 0, ok: oks.get(ids[i]) }));
          waiting = { ids: new Set(ids), done: () => resolve(report()) };
          calls.forEach(([name, args], i) => bridge.invoke(ids[i], name, args));
        });
    });

    const send = (calls: Array<[string, string]>) =>
      app.page.evaluate((sent) => (window as unknown as FuzzWindow).fuzz(sent), calls);
    const stalled: string[] = [];
    const answers: Array<{ name: string; args: string; count: number; ok?: boolean }> = [];
    for (const name of [...OWN_COMMANDS, ...FACILITY_COMMANDS, ...ACTING_COMMANDS]) {
      const texts = argumentTexts(ACTING_COMMANDS.includes(name));
      const batch = await Promise.race([send(texts.map((args) => [name, args])), waitedTooLong(20_000)]);
      if (batch === 'stalled') {
        stalled.push(name);
        break;
      }
      answers.push(...batch.map((answer) => ({ name, ...answer })));
    }
    // Texts too deep or too large to be read at all, and a name no command has.
    if (!stalled.length) {
      const batch = await app.page.evaluate((depth) => {
        const open = '['.repeat(depth);
        const deep = '{"event":"x","payload":' + open + ']'.repeat(depth) + '}';
        const calls: Array<[string, string]> = ['plugin:event|emit', 'plugin:store|set', 'api_fetch'].flatMap((name) => [
          [name, deep],
          [name, open],
        ]);
        calls.push(['plugin:event|emit', JSON.stringify({ event: 'x', payload: 'z'.repeat(40 << 20) })], ['x'.repeat(1 << 20), '{}']);
        return (window as unknown as FuzzWindow).fuzz(calls);
      }, 200_000);
      answers.push(...batch.map((answer) => ({ name: 'too deep or too large', ...answer })));
    }

    expect(stalled).toEqual([]);
    expect(answers.filter((answer) => answer.count !== 1)).toEqual([]);
    // A last round trip: a second answer to any call would have come before its answer.
    expect(await send([['plugin:app|version', '{}']])).toEqual([expect.objectContaining({ count: 1, ok: true })]);
    expect(await app.page.evaluate(() => (window as unknown as FuzzWindow).fuzzMiscounted())).toBe(0);
    // Nothing shaped wrongly is taken for a valid call of an acting command.
    expect(answers.filter((answer) => ACTING_COMMANDS.includes(answer.name) && answer.ok)).toEqual([]);
    expect(answers.length).toBeGreaterThan(3000);
    expect(app.child.exitCode).toBeNull();
  });
});
