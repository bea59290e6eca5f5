// A stand-in for the centrifuge client at a unit test's edge: `vi.mock('centrifuge', () =>
// import('.../fakeCentrifuge'))`. A connection fetches a token when it holds none and succeeds
// unless a test fails or holds it (`Centrifuge.connectOutcome`); subscriptions ask their token
// getter when subscribed.

type Listener = (...args: any[]) => void;

class Emitter {
  private readonly listeners = new Map<string, Listener[]>();

  on(event: string, listener: Listener): this {
    this.listeners.set(event, [...(this.listeners.get(event) ?? []), listener]);
    return this;
  }

  off(event: string, listener: Listener): this {
    this.listeners.set(event, (this.listeners.get(event) ?? []).filter((held) => held !== listener));
    return this;
  }

  emit(event: string, ...args: unknown[]): boolean {
    const listeners = this.listeners.get(event) ?? [];
    for (const listener of listeners) listener(...args);
    return listeners.length > 0;
  }

  listenerCount(event: string): number {
    return this.listeners.get(event)?.length ?? 0;
  }
}

export const State = { Disconnected: 'disconnected', Connecting: 'connecting', Connected: 'connected' } as const;

export class FakeSubscription extends Emitter {
  state: 'unsubscribed' | 'subscribing' | 'subscribed' = 'unsubscribed';
  readonly tokens: Array<Promise<string>> = [];

  constructor(
    readonly channel: string,
    readonly options: { getToken?: () => Promise<string>; recoverable?: boolean },
  ) {
    super();
  }

  subscribe(): void {
    if (this.state !== 'unsubscribed') return;
    this.state = 'subscribing';
    const token = this.options.getToken?.() ?? Promise.resolve('');
    this.tokens.push(token);
    token.then(
      () => {
        if (this.state !== 'subscribing') return;
        this.state = 'subscribed';
        this.emit('subscribed', { channel: this.channel });
      },
      (error: unknown) => this.emit('error', { type: 'subscribeToken', channel: this.channel, error }),
    );
  }

  unsubscribe(): void {
    this.state = 'unsubscribed';
  }

  /** A publication as the library delivers it. */
  publish(data: unknown): void {
    this.emit('publication', { channel: this.channel, data });
  }
}

export type ConnectOutcome = 'connect' | 'fail' | 'hold';

export class Centrifuge extends Emitter {
  static readonly instances: Centrifuge[] = [];
  /** What the next `connect()` does: connect at once, fail (ending disconnected), or wait for the test. */
  static connectOutcome: ConnectOutcome = 'connect';

  state: string = State.Disconnected;
  connects = 0;
  token = '';
  /** The token of each successful connection. */
  readonly connectedWith: string[] = [];
  readonly subscriptionsByName = new Map<string, FakeSubscription>();
  readonly removed: FakeSubscription[] = [];
  private waiters: Array<{ resolve: () => void; reject: (error: Error) => void }> = [];

  constructor(
    readonly endpoint: string,
    readonly options: { debug?: boolean; getToken?: () => Promise<string> },
  ) {
    super();
    Centrifuge.instances.push(this);
  }

  connect(): void {
    this.connects += 1;
    this.state = State.Connecting;
    const outcome = Centrifuge.connectOutcome;
    if (outcome === 'hold') return;
    if (outcome === 'fail') return this.failConnecting();
    // Like the library: a token is fetched only when none is held.
    const token = this.token ? Promise.resolve(this.token) : (this.options.getToken?.() ?? Promise.resolve(''));
    token.then(
      (value) => {
        if (this.state !== State.Connecting) return;
        this.token = value;
        this.connectedWith.push(value);
        this.finishConnecting();
      },
      () => this.failConnecting(),
    );
  }

  finishConnecting(): void {
    this.state = State.Connected;
    this.emit('connected', { client: 'fake', transport: 'websocket' });
    for (const waiter of this.waiters.splice(0)) waiter.resolve();
  }

  failConnecting(): void {
    this.state = State.Disconnected;
    for (const waiter of this.waiters.splice(0)) waiter.reject(new Error('disconnected'));
  }

  ready(): Promise<void> {
    if (this.state === State.Connected) return Promise.resolve();
    if (this.state === State.Disconnected) return Promise.reject(new Error('disconnected'));
    return new Promise((resolve, reject) => this.waiters.push({ resolve, reject }));
  }

  disconnect(): void {
    this.failConnecting();
  }

  setToken(token: string): void {
    this.token = token;
  }

  newSubscription(channel: string, options: FakeSubscription['options'] = {}): FakeSubscription {
    if (this.subscriptionsByName.has(channel)) throw new Error(`Subscription to the channel ${channel} already exists`);
    const subscription = new FakeSubscription(channel, options);
    this.subscriptionsByName.set(channel, subscription);
    return subscription;
  }

  getSubscription(channel: string): FakeSubscription | null {
    return this.subscriptionsByName.get(channel) ?? null;
  }

  removeSubscription(subscription: FakeSubscription | null): void {
    if (!subscription || this.subscriptionsByName.get(subscription.channel) !== subscription) return;
    this.subscriptionsByName.delete(subscription.channel);
    this.removed.push(subscription);
  }

  /** A publication of a server-side subscription. */
  publishServerSide(channel: string, data: unknown): void {
    this.emit('publication', { channel, data });
  }
}
