import { describe, expect, test } from 'vitest';
import { appForBlock } from './support/appForBlock';

// Chromium's stand-in devices, without its stand-in prompt: the shell itself answers.
const app = appForBlock({ env: { QTWEBENGINE_CHROMIUM_FLAGS: '--use-fake-device-for-media-stream' } });

// What getUserMedia gives the page: the kinds of the tracks, or the error's name. A request
// the shell left unanswered would never settle, and the test would time out.
async function capture(constraints: MediaStreamConstraints) {
  return app().page.evaluate(async (asked) => {
    try {
      const stream = await navigator.mediaDevices.getUserMedia(asked);
      const kinds = stream.getTracks().map((track) => track.kind);
      stream.getTracks().forEach((track) => track.stop());
      return kinds;
    } catch (error) {
      return (error as Error).name;
    }
  }, constraints);
}

describe('media capture permission', () => {
  test('the app page may capture the microphone, and nothing else', async () => {
    expect(await capture({ audio: true })).toEqual(['audio']);
    expect(await capture({ video: true })).toBe('NotAllowedError');
    expect(await capture({ audio: true, video: true })).toBe('NotAllowedError');
  });
});
