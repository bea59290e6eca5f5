interface Held {
  dueAt: number;
  data: unknown;
}

/**
 * Publications a test asked to hold back: each waits the channel's delay, and a channel's
 * publications still go out in the order they were made.
 */
export class PublicationHolds {
  private delays = new Map<string, number>();
  private queues = new Map<string, Held[]>();
  private timers = new Map<string, NodeJS.Timeout>();

  constructor(private readonly deliver: (channel: string, data: unknown) => void) {}

  setDelay(channel: string, delayMs: number): void {
    if (delayMs > 0) this.delays.set(channel, delayMs);
    else this.delays.delete(channel);
  }

  /** Delivers now, or queues behind the channel's delay and whatever it already holds. */
  publish(channel: string, data: unknown): void {
    const delay = this.delays.get(channel) ?? 0;
    const queue = this.queues.get(channel);
    if (delay === 0 && !queue) return this.deliver(channel, data);
    const held = { dueAt: Date.now() + delay, data };
    if (queue) queue.push(held);
    else {
      this.queues.set(channel, [held]);
      this.schedule(channel);
    }
  }

  clear(): void {
    for (const timer of this.timers.values()) clearTimeout(timer);
    this.timers.clear();
    this.queues.clear();
    this.delays.clear();
  }

  private schedule(channel: string): void {
    const queue = this.queues.get(channel);
    if (!queue) return;
    this.timers.set(
      channel,
      setTimeout(() => this.release(channel), Math.max(0, queue[0].dueAt - Date.now())),
    );
  }

  private release(channel: string): void {
    const queue = this.queues.get(channel) ?? [];
    while (queue.length > 0 && queue[0].dueAt <= Date.now()) this.deliver(channel, queue.shift()!.data);
    this.timers.delete(channel);
    if (queue.length === 0) this.queues.delete(channel);
    else this.schedule(channel);
  }
}
