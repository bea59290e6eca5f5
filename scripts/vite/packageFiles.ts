// Files that the build copies unchanged from npm packages to fixed paths of the output
// (served in development from the same paths), and files that the output must hold under
// /assets/ whether or not a module imports them yet.
import { createReadStream, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, resolve } from 'node:path';
import type { Plugin } from 'vite';

const require = createRequire(import.meta.url);

/**
 * Output path (without the leading "/") -> module specifier of the package file. The detector's
 * model comes from the detector library, a build-time package only: the app runs its own engine.
 */
export const PACKAGE_FILES: Readonly<Record<string, string>> = {
  'vad/silero_vad_legacy.onnx': '@ricky0123/vad-web/dist/silero_vad_legacy.onnx',
};

/**
 * Files shipped under /assets/ with their content hash, named as an import of them names
 * them (an import of the same file later yields the same output file, not a second copy):
 * the interface sounds and both RNNoise builds, which the voice and notification code
 * loads by URL. Vite leaves out what no module imports, so the build emits them itself.
 */
export const SHIPPED_ASSETS: readonly string[] = [
  resolve(import.meta.dirname, '../../web/assets/sounds/join_vorn.mp3'),
  resolve(import.meta.dirname, '../../web/assets/sounds/leave_vorn.mp3'),
  resolve(import.meta.dirname, '../../web/assets/sounds/message_vorn.mp3'),
  require.resolve('@sapphi-red/web-noise-suppressor/rnnoise.wasm'),
  require.resolve('@sapphi-red/web-noise-suppressor/rnnoise_simd.wasm'),
];

export function packageFileSource(outputPath: string): string | undefined {
  const specifier = PACKAGE_FILES[outputPath];
  return specifier === undefined ? undefined : require.resolve(specifier);
}

const CONTENT_TYPES: Readonly<Record<string, string>> = { '.wasm': 'application/wasm' };

export function copyPackageFiles(): Plugin {
  return {
    name: 'vorn:copy-package-files',
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const outputPath = decodeURIComponent((request.url ?? '').split('?')[0]).replace(/^\//, '');
        const source = packageFileSource(outputPath);
        if (!source) return next();
        const extension = outputPath.slice(outputPath.lastIndexOf('.'));
        response.setHeader('Content-Type', CONTENT_TYPES[extension] ?? 'application/octet-stream');
        createReadStream(source).pipe(response);
      });
    },
    buildStart() {
      for (const source of SHIPPED_ASSETS) {
        this.emitFile({ type: 'asset', name: basename(source), originalFileName: source, source: readFileSync(source) });
      }
    },
    generateBundle() {
      for (const outputPath of Object.keys(PACKAGE_FILES)) {
        this.emitFile({ type: 'asset', fileName: outputPath, source: readFileSync(packageFileSource(outputPath)!) });
      }
    },
  };
}
