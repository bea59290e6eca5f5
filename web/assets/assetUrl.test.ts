import { describe, expect, test } from 'vitest';
import { assetUrl } from './assetUrl';

const inShell = { protocol: 'app:' };
const inBrowser = { protocol: 'http:' };

describe('assetUrl', () => {
  test.each([
    ['/vad/silero_vad_legacy.onnx', 'https://app-assets.invalid/vad/silero_vad_legacy.onnx'],
    ['/assets/rnnoise-lVVwgm0Y.wasm', 'https://app-assets.invalid/assets/rnnoise-lVVwgm0Y.wasm'],
    ['/emoji/lottie/1f631.json.gz?v=1', 'https://app-assets.invalid/emoji/lottie/1f631.json.gz?v=1'],
    ['app://localhost/vad/silero_vad_legacy.onnx', 'https://app-assets.invalid/vad/silero_vad_legacy.onnx'],
    ['blob:app://localhost/3f2a', 'blob:app://localhost/3f2a'],
    ['data:application/wasm;base64,AGFzbQ==', 'data:application/wasm;base64,AGFzbQ=='],
    ['https://cdn.vorn.example/a.png', 'https://cdn.vorn.example/a.png'],
    ['//elsewhere.example/a.png', '//elsewhere.example/a.png'],
    ['app://localhostile/x', 'app://localhostile/x'],
  ])('inside the shell %s -> %s', (input, expected) => {
    expect(assetUrl(input, inShell)).toBe(expected);
  });

  test.each(['/vad/silero_vad_legacy.onnx', '/assets/a-12345678.mp3', 'app://localhost/x'])(
    'outside the shell %s stays as it is',
    (input) => {
      expect(assetUrl(input, inBrowser)).toBe(input);
      expect(assetUrl(input, undefined)).toBe(input);
    },
  );

  test('the page location decides by default', () => {
    expect(location.protocol).not.toBe('app:');
    expect(assetUrl('/vad/')).toBe('/vad/');
  });
});
