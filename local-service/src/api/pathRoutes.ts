import type { Reply } from '../http/reply';
import type { ServiceRequest } from '../http/request';

export type Params = Record<string, string>;
export type RouteHandler = (req: ServiceRequest, params: Params) => Reply | Promise<Reply>;

interface Route {
  method: string;
  /** Literal segments, or a parameter name in braces. */
  segments: string[];
  handler: RouteHandler;
}

const isParameter = (segment: string) => segment.startsWith('{') && segment.endsWith('}');

/** Routing by method and path pattern, such as "/api/v1/channels/{channelId}/messages". */
export class PathRoutes {
  private readonly routes: Route[] = [];

  add(method: string, pattern: string, handler: RouteHandler): this {
    this.routes.push({ method, segments: pattern.split('/'), handler });
    return this;
  }

  /** The reply of the route that takes the request; undefined when none does. */
  answer(req: ServiceRequest): Reply | Promise<Reply> | undefined {
    const segments = req.path.split('/');
    for (const route of this.routes) {
      if (route.method !== req.method) continue;
      const params = matchSegments(route.segments, segments);
      if (params) return route.handler(req, params);
    }
    return undefined;
  }
}

function matchSegments(pattern: string[], path: string[]): Params | undefined {
  if (pattern.length !== path.length) return undefined;
  const params: Params = {};
  for (let i = 0; i < pattern.length; i++) {
    if (isParameter(pattern[i])) {
      let value: string;
      try {
        value = decodeURIComponent(path[i]);
      } catch {
        return undefined;
      }
      if (value === '') return undefined;
      params[pattern[i].slice(1, -1)] = value;
    } else if (pattern[i] !== path[i]) {
      return undefined;
    }
  }
  return params;
}
