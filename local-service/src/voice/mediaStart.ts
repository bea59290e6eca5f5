import { randomBytes } from 'node:crypto';
import type { LocalServiceOptions } from '../config';
import type { Listener } from '../http/listener';
import { MediaTokens } from '../media/accessTokens';
import { startMediaListener } from '../media/mediaListener';
import { MediaServer } from '../media/mediaServer';
import type { ServiceState } from '../state';
import { VoiceService } from './voiceService';

// A participant token admits joins (and resumes) for this long after it was issued.
const MEDIA_TOKEN_LIFESPAN_MS = 6 * 60 * 60_000;

/** The media server on its own loopback port, with the voice side that decides its rooms' rules. */
export async function startMediaServer(
  state: ServiceState,
  options: LocalServiceOptions,
): Promise<{ listener: Listener; media: MediaServer; api: { voice: VoiceService; mediaTokens: MediaTokens } }> {
  // One JSON line each, like everything else the service writes after its ready line.
  const print = options.log ?? ((line: string) => process.stdout.write(`${line}\n`));
  const log = (message: string) => print(JSON.stringify({ event: 'media', message }));
  const voice = new VoiceService(state.community, state.users, state.realtime, state.clock);
  const mediaTokens = new MediaTokens(randomBytes(32).toString('base64url'), state.clock, MEDIA_TOKEN_LIFESPAN_MS);
  const media = new MediaServer({ tokens: mediaTokens, policy: voice, log });
  const listener = await startMediaListener(options.mediaPort ?? 0, media, log);
  voice.media = media;
  voice.mediaUrl = listener.url;
  return { listener, media, api: { voice, mediaTokens } };
}
