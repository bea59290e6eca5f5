// The app page's Content-Security-Policy, written into the built index.html (the asset
// scheme of this engine cannot send headers). Scripts come only from the app's own files and
// the blob: URLs the page makes of them (audio worklets): no inline scripts, no eval.
// 'wasm-unsafe-eval' lets WebAssembly compile (RNNoise); nothing the page loads needs
// JavaScript eval (lottie-web's expression player would: animations are played without
// expressions). Which other
// origins the page may reach is the shell's request filter's decision (the service
// addresses are run-time configuration), so the network directives only name schemes.
// The dev server gets no policy: its React refresh preamble is an inline script.
import type { Plugin } from 'vite';

export const CONTENT_SECURITY_POLICY = [
  "default-src 'self'",
  "script-src 'self' blob: 'wasm-unsafe-eval'",
  "style-src 'self' 'unsafe-inline'",
  "img-src 'self' data: blob: https: http:",
  "media-src 'self' data: blob: https: http:",
  "font-src 'self' data:",
  "connect-src 'self' data: blob: https: http: wss: ws:",
  "worker-src 'self'",
  "frame-src 'none'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');

export function contentSecurityPolicy(): Plugin {
  return {
    name: 'vorn:content-security-policy',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler: () => [
        { tag: 'meta', attrs: { 'http-equiv': 'Content-Security-Policy', content: CONTENT_SECURITY_POLICY }, injectTo: 'head-prepend' },
      ],
    },
  };
}
