import { emptyReply, jsonReply, type Reply } from '../http/reply';
import { parseJsonBody, type ServiceRequest } from '../http/request';
import type { Router } from '../http/router';
import type { UpdateFeed } from './updateFeed';

export const FEED_PATH = '/desktop/latest.json';
const PACKAGE_PATH = '/desktop/packages/vorn';

/** The feed's key for this machine's platform, as the client names its own. */
function platformTarget(): string {
  const arch: Record<string, string> = { x64: 'x86_64', arm64: 'aarch64', ia32: 'i686', arm: 'armv7' };
  return `linux-${arch[process.arch] ?? process.arch}`;
}

/** Answers a "Range: bytes=a-b" (or "a-") request with 206, a whole file otherwise. */
function packageReply(req: ServiceRequest, bytes: Buffer): Reply {
  const headers: Array<[string, string]> = [
    ['Content-Type', 'application/octet-stream'],
    ['Accept-Ranges', 'bytes'],
  ];
  const range = /^bytes=(\d+)-(\d*)$/.exec(req.headers.range ?? '');
  if (!range) return { status: 200, headers, body: bytes };
  const first = Number(range[1]);
  const last = Math.min(range[2] === '' ? bytes.length - 1 : Number(range[2]), bytes.length - 1);
  if (first >= bytes.length || last < first) {
    return { status: 416, headers: [['Content-Range', `bytes */${bytes.length}`]], body: Buffer.alloc(0) };
  }
  headers.push(['Content-Range', `bytes ${first}-${last}/${bytes.length}`]);
  return { status: 206, headers, body: bytes.subarray(first, last + 1) };
}

/** GET /desktop/latest.json (204 while nothing is published) and the package download. */
export function addUpdateRoutes(router: Router, feed: UpdateFeed): void {
  router.add('GET', FEED_PATH, (req) => {
    const release = feed.release();
    if (!release) return emptyReply();
    return jsonReply(200, {
      version: release.version,
      notes: release.notes,
      pub_date: release.pubDate,
      platforms: {
        [platformTarget()]: { url: `http://${req.headers.host}${PACKAGE_PATH}?v=${release.version}`, signature: release.signature },
      },
    });
  });
  router.add('GET', PACKAGE_PATH, (req) => {
    const release = feed.release();
    return release ? packageReply(req, release.served) : jsonReply(404, { error: 'nothing is published' });
  });
}

/**
 * Test endpoints: GET /__test/update/key ({pubkey}: the client's updater key setting),
 * PUT /__test/update/release ({version, notes?, pub_date?, package_base64, tamper?}),
 * DELETE /__test/update/release.
 */
export function addUpdateTestRoutes(router: Router, feed: UpdateFeed): void {
  router.add('GET', '/__test/update/key', () => jsonReply(200, { pubkey: feed.key.publicKeySetting }));
  router.add('PUT', '/__test/update/release', (req) => {
    const spec = parseJsonBody(req) as Record<string, unknown> | undefined;
    if (typeof spec?.version !== 'string' || typeof spec.package_base64 !== 'string') {
      return jsonReply(400, { error: 'version and package_base64 are required texts' });
    }
    const release = feed.publish({
      version: spec.version,
      notes: typeof spec.notes === 'string' ? spec.notes : undefined,
      pubDate: typeof spec.pub_date === 'string' ? spec.pub_date : undefined,
      package: Buffer.from(spec.package_base64, 'base64'),
      tamper: spec.tamper === true,
    });
    return jsonReply(201, { version: release.version, signature: release.signature });
  });
  router.add('DELETE', '/__test/update/release', () => {
    feed.clear();
    return emptyReply();
  });
}
