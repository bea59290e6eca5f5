import type { NativeBridge, NativeEvent } from '../nativeBridge';

// A stand-in for the shell's injected bridge, installed as window.__VORN__ when this module
// is evaluated; import it before the modules under test. Commands are answered by the
// handlers a test registers: a handler's return value resolves the call, a thrown string
// rejects it with that string (as the back end does), a thrown Error rejects with the
// exception (as the bridge itself does).

type Handler = (args: Record<string, unknown>) => unknown;

export interface FakeCall {
  command: string;
  args: Record<string, unknown>;
}

class FakeBridge {
  readonly calls: FakeCall[] = [];
  private handlers = new Map<string, Handler>();
  private listeners = new Map<string, Map<number, (event: NativeEvent) => void>>();
  private lastListener = 0;

  readonly bridge: NativeBridge = {
    invoke: async <T>(command: string, args: Record<string, unknown> = {}) => {
      const copy = JSON.parse(JSON.stringify(args)) as Record<string, unknown>;
      this.calls.push({ command, args: copy });
      const handler = this.handlers.get(command);
      if (!handler) throw `Command ${command} not found`;
      return (await handler(copy)) as T;
    },
    listen: async <T>(event: string, handler: (event: NativeEvent<T>) => void) => {
      const id = ++this.lastListener;
      if (!this.listeners.has(event)) this.listeners.set(event, new Map());
      this.listeners.get(event)!.set(id, handler as (event: NativeEvent) => void);
      return () => void this.listeners.get(event)?.delete(id);
    },
    emit: async (event: string, payload?: unknown) => this.deliver(event, payload ?? null),
    os: { type: 'linux', platform: 'linux', family: 'unix', arch: 'x86_64', version: '12', eol: '\n', exeExtension: '' },
    assetBase: 'https://app-assets.invalid/',
    services: { realtime: 'ws://realtime.test/connection/websocket', objectStore: 'https://store.test', media: 'ws://media.test' },
  };

  handle(command: string, handler: Handler): void {
    this.handlers.set(command, handler);
  }

  /** An event from the native side. */
  deliver(event: string, payload: unknown): void {
    for (const [id, handler] of this.listeners.get(event) ?? []) handler({ event, id, payload });
  }

  listenerCount(event: string): number {
    return this.listeners.get(event)?.size ?? 0;
  }

  callsOf(command: string): Record<string, unknown>[] {
    return this.calls.filter((call) => call.command === command).map((call) => call.args);
  }

  reset(): void {
    this.calls.length = 0;
    this.handlers.clear();
    this.listeners.clear();
  }
}

export const fakeBridge = new FakeBridge();
window.__VORN__ = fakeBridge.bridge;
