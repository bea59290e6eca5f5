// The media server alone in a process, so that its CPU time can be read from /proc. Prints its
// URL as one line, then serves until killed. Every token of MEDIA_BENCH_SECRET is admitted.
import { Clock } from '../../local-service/src/clock';
import { MediaTokens } from '../../local-service/src/media/accessTokens';
import { startMediaListener } from '../../local-service/src/media/mediaListener';
import { MediaServer } from '../../local-service/src/media/mediaServer';

const tokens = new MediaTokens(process.env.MEDIA_BENCH_SECRET ?? '', new Clock(), 60 * 60_000);
const ignore = () => undefined;
const media = new MediaServer({
  tokens,
  policy: { joinRefusal: () => undefined, mayPublish: () => true, joined: ignore, left: ignore, changed: ignore },
  log: ignore,
});
const listener = await startMediaListener(0, media, ignore);
process.stdout.write(`${listener.url}\n`);
