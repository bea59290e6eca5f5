import { basename, dirname } from 'node:path';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { bootWaves } from './scripts/vite/bootWaves';
import { contentSecurityPolicy } from './scripts/vite/contentSecurityPolicy';
import { copyPackageFiles } from './scripts/vite/packageFiles';
import { emojiAnimations } from './scripts/vite/emojiAnimations';
import { spriteSymbols } from './scripts/vite/spriteSymbols';

// The front end runs in QtWebEngine 6.4 (Chromium 102): everything shipped must parse there.
// Output: index.html and the files of web/public at the root under fixed names; everything
// the code imports under /assets/ with an 8-character content hash; the voice-activity
// files under /vad/ with fixed names (copied from their packages); the emoji animations under
// /emoji/lottie/ with fixed names (drawn from the Twemoji artwork at build time).
// A chunk holding the media library or the realtime client takes its name: both load only after
// the first frame, and the build's output (and a test reading it) shows where they went.
const PACKAGE_CHUNK_NAMES: ReadonlyArray<[name: string, path: RegExp]> = [
  ['livekit', /\/node_modules\/livekit-client\//],
  ['centrifuge', /\/node_modules\/centrifuge\//],
];

function indexChunkName(moduleId: string): string {
  const packageName = moduleId.match(/node_modules\/((?:@[^/]+\/)?[^/]+)/)?.[1];
  return (packageName ?? basename(dirname(moduleId))).replace(/^@/, '').replace(/[^\w-]/g, '-');
}

export default defineConfig({
  root: 'web',
  base: '/',
  plugins: [react(), bootWaves(), copyPackageFiles(), emojiAnimations(), spriteSymbols(), contentSecurityPolicy()],
  build: {
    target: 'chrome102',
    cssTarget: 'chrome102',
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
    // Every asset is a file of its own: sprites must be real URLs for <use href>.
    assetsInlineLimit: 0,
    // The emoji font alone is 5.8 MB; nothing here is fetched over a network.
    chunkSizeWarningLimit: 4096,
    rollupOptions: {
      output: {
        entryFileNames: 'assets/[name]-[hash].js',
        // Only the application script is called index: a chunk that would be named after an
        // index file takes its package's or folder's name.
        chunkFileNames: (chunk) => {
          const packageName = PACKAGE_CHUNK_NAMES.find(([, path]) => chunk.moduleIds.some((id) => path.test(id)))?.[0];
          return `assets/${packageName ?? (chunk.name === 'index' ? indexChunkName(chunk.moduleIds.at(-1) ?? '') : '[name]')}-[hash].js`;
        },
        // Likewise for style sheets: a shared chunk's sheet named after an index file is not the
        // application's (which alone comes from index.html).
        assetFileNames: (asset) =>
          asset.names.includes('index.css') && asset.originalFileNames.length === 0 ? 'assets/styles-[hash][extname]' : 'assets/[name]-[hash][extname]',
      },
    },
  },
});
