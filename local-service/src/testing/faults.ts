import type { ListenerName, ServiceRequest } from '../http/request';
import type { Reply } from '../http/reply';

/**
 * "Answer the next N requests to METHOD PATH like this": either a canned reply or a dropped
 * connection. `path` is the path without query; with a "?" it must equal path and query;
 * a trailing "*" makes it a prefix.
 */
export interface Fault {
  id: string;
  listener?: ListenerName;
  method?: string;
  path: string;
  /** Requests still to answer; null: every one until cleared. */
  remaining: number | null;
  action: 'respond' | 'close';
  reply?: Reply;
  hits: number;
}

export type FaultAction = { close: true } | { close: false; reply: Reply };

function pathMatches(pattern: string, req: ServiceRequest): boolean {
  const subject = pattern.includes('?') ? req.target : req.path;
  return pattern.endsWith('*') ? subject.startsWith(pattern.slice(0, -1)) : subject === pattern;
}

export class FaultTable {
  private faults: Fault[] = [];
  private nextId = 1;

  add(fault: Omit<Fault, 'id' | 'hits'>): Fault {
    const added = { ...fault, id: `fault-${this.nextId++}`, hits: 0 };
    this.faults.push(added);
    return added;
  }

  list(): Fault[] {
    return this.faults;
  }

  remove(id: string): boolean {
    const before = this.faults.length;
    this.faults = this.faults.filter((fault) => fault.id !== id);
    return this.faults.length !== before;
  }

  clear(): void {
    this.faults = [];
  }

  /** The first live fault for this request, counted as used. */
  take(req: ServiceRequest): FaultAction | undefined {
    const fault = this.faults.find(
      (candidate) =>
        candidate.remaining !== 0 &&
        (!candidate.listener || candidate.listener === req.listener) &&
        (!candidate.method || candidate.method === '*' || candidate.method === req.method) &&
        pathMatches(candidate.path, req),
    );
    if (!fault) return undefined;
    fault.hits += 1;
    if (fault.remaining !== null) fault.remaining -= 1;
    return fault.action === 'close' || !fault.reply ? { close: true } : { close: false, reply: fault.reply };
  }
}
