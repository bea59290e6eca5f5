import type { Reply } from './reply';
import type { ServiceRequest } from './request';

export type Handler = (req: ServiceRequest) => Reply | Promise<Reply>;

/** How a server answers a path it does not know, or a method the path does not take. */
export interface RouteFallbacks {
  notFound(): Reply;
  methodNotAllowed(): Reply;
}

/** Exact-path routing by method. */
export class Router {
  private readonly routes = new Map<string, Map<string, Handler>>();

  add(method: string, path: string, handler: Handler): this {
    const byMethod = this.routes.get(path) ?? new Map<string, Handler>();
    byMethod.set(method, handler);
    this.routes.set(path, byMethod);
    return this;
  }

  handler(fallbacks: RouteFallbacks): Handler {
    return (req) => {
      const byMethod = this.routes.get(req.path);
      if (!byMethod) return fallbacks.notFound();
      const handler = byMethod.get(req.method);
      if (!handler) {
        const reply = fallbacks.methodNotAllowed();
        reply.headers.push(['Allow', [...byMethod.keys()].join(', ')]);
        return reply;
      }
      return handler(req);
    };
  }
}
