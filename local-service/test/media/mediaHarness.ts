import { afterAll, beforeAll } from 'vitest';
import { Clock } from '../../src/clock';
import type { Listener } from '../../src/http/listener';
import { MediaTokens } from '../../src/media/accessTokens';
import { startMediaListener } from '../../src/media/mediaListener';
import { MediaServer, type MediaPolicy } from '../../src/media/mediaServer';
import type { MediaRoom } from '../../src/media/mediaRoom';
import type { RoomParticipant } from '../../src/media/participant';

export const SECRET = 'media-test-secret';

/** A media server of its own on loopback, with a policy the test can steer and every event it saw. */
export function useMediaServer() {
  const env = {
    clock: new Clock(),
    lines: [] as string[],
    events: [] as string[],
    refusal: undefined as string | undefined,
    muted: new Set<string>(),
    server: undefined as unknown as MediaServer,
    listener: undefined as unknown as Listener,
    token(identity: string, room: string, grants: { canPublish?: boolean } = {}) {
      return env.server.tokens.issue({ identity, name: identity, room, canPublish: grants.canPublish ?? true, canSubscribe: true }).token;
    },
  };
  const note = (kind: string) => (room: MediaRoom, participant: RoomParticipant) => env.events.push(`${kind} ${participant.identity} ${room.name}`);
  const policy: MediaPolicy = {
    joinRefusal: () => env.refusal,
    mayPublish: (_room, identity) => !env.muted.has(identity),
    joined: note('joined'),
    left: note('left'),
    changed: note('changed'),
  };
  beforeAll(async () => {
    env.server = new MediaServer({ tokens: new MediaTokens(SECRET, env.clock, 60_000), policy, log: (line) => env.lines.push(line) });
    env.listener = await startMediaListener(0, env.server, (line) => env.lines.push(line));
  });
  afterAll(() => env.listener.close());
  return env;
}
