// An audio worklet's global scope for unit tests: a worklet module runs in it from its source
// text alone, and each processor gets a port that delivers messages as the web's ports do.

type MessageListener = (event: { data: unknown }) => void;

/**
 * A processor's end of its node's port. As on the web, a listener added with addEventListener
 * hears nothing until start() is called, setting onmessage starts the port, and a closed port
 * hears nothing more.
 */
export class WorkletPort {
  /** What the processor posted to its node, in order. */
  readonly posted: Array<{ data: unknown; transfer: Transferable[] }> = [];
  private readonly listeners: MessageListener[] = [];
  private handler: MessageListener | null = null;
  private started = false;
  private closed = false;
  private readonly held: unknown[] = [];

  get onmessage(): MessageListener | null {
    return this.handler;
  }

  set onmessage(handler: MessageListener | null) {
    this.handler = handler;
    this.start();
  }

  addEventListener(type: string, listener: MessageListener): void {
    if (type === 'message') this.listeners.push(listener);
  }

  start(): void {
    this.started = true;
    for (const data of this.held.splice(0)) this.dispatch(data);
  }

  close(): void {
    this.closed = true;
  }

  /** Whether the port is started and not closed: such a port keeps its processor alive. */
  get listening(): boolean {
    return this.started && !this.closed;
  }

  postMessage(data: unknown, transfer: Transferable[] = []): void {
    this.posted.push({ data, transfer });
  }

  /** A message from the node: dispatched once the port has started, held until then. */
  deliver(data: unknown): void {
    if (this.closed) return;
    if (this.started) this.dispatch(data);
    else this.held.push(data);
  }

  private dispatch(data: unknown): void {
    const event = { data };
    this.handler?.(event);
    for (const listener of this.listeners) listener(event);
  }
}

export interface WorkletProcessor {
  readonly port: WorkletPort;
  process(inputs: Float32Array[][], outputs: Float32Array[][], parameters: Record<string, Float32Array>): boolean;
}

export type WorkletProcessorClass = new (options: { processorOptions?: unknown }) => WorkletProcessor;

/** Globals of a page or of Node that a worklet scope lacks: code that looks for its environment must find a worklet's. */
const ABSENT_GLOBALS = ['window', 'document', 'process', 'require'];

/** Runs a worklet module's source at `sampleRate`; answers the processors it registered, by name. */
export function runWorkletModule(source: string, sampleRate: number): Map<string, WorkletProcessorClass> {
  const processors = new Map<string, WorkletProcessorClass>();
  const scope = {
    sampleRate,
    AudioWorkletProcessor: class {
      readonly port = new WorkletPort();
    },
    registerProcessor: (name: string, processor: WorkletProcessorClass) => void processors.set(name, processor),
  };
  // A function body cannot name import.meta; a worklet module registered from a blob has a blob URL.
  const body = `with (scope) {\n${source.replaceAll('import.meta.url', '"blob:worklet"')}\n}`;
  new Function('scope', 'globalThis', ...ABSENT_GLOBALS, body)(scope, scope);
  return processors;
}
