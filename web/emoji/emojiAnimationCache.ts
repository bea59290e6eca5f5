// Emoji animations by code: fetched from the embedded assets, unpacked, parsed once and kept
// in a small most-recently-used cache; concurrent requests for one code share one fetch.
import { assetUrl } from '../assets/assetUrl';

export const EMOJI_ANIMATION_CACHE_SIZE = 96;

/** A parsed Lottie document. */
export type LottieAnimationData = Record<string, unknown>;

const cache = new Map<string, LottieAnimationData>();
const inFlight = new Map<string, Promise<LottieAnimationData>>();

export function isGzipData(bytes: Uint8Array): boolean {
  return bytes.length >= 2 && bytes[0] === 0x1f && bytes[1] === 0x8b;
}

export async function gunzipToText(bytes: Uint8Array): Promise<string> {
  const stream = new Response(bytes as BodyInit).body!.pipeThrough(new DecompressionStream('gzip'));
  return new Response(stream).text();
}

export async function fetchEmojiAnimation(code: string): Promise<LottieAnimationData> {
  const response = await fetch(assetUrl(`/emoji/lottie/${code}.json.gz`));
  if (!response.ok) throw new Error(`emoji animation ${code}: HTTP ${response.status}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  const text = isGzipData(bytes) ? await gunzipToText(bytes) : new TextDecoder().decode(bytes);
  return JSON.parse(text) as LottieAnimationData;
}

function rememberEmojiAnimation(code: string, animation: LottieAnimationData): void {
  cache.delete(code);
  cache.set(code, animation);
  while (cache.size > EMOJI_ANIMATION_CACHE_SIZE) cache.delete(cache.keys().next().value!);
}

/** The parsed animation; a failure is not remembered, so the next call fetches again. */
export function loadEmojiAnimation(code: string): Promise<LottieAnimationData> {
  const cached = cache.get(code);
  if (cached) {
    rememberEmojiAnimation(code, cached);
    return Promise.resolve(cached);
  }
  let request = inFlight.get(code);
  if (!request) {
    request = fetchEmojiAnimation(code)
      .then((animation) => {
        rememberEmojiAnimation(code, animation);
        return animation;
      })
      .finally(() => inFlight.delete(code));
    inFlight.set(code, request);
  }
  return request;
}
