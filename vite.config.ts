import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The front end runs in QtWebEngine 6.4 (Chromium 102): everything shipped must parse there.
export default defineConfig({
  root: 'web',
  base: '/',
  plugins: [react()],
  build: {
    target: 'chrome102',
    cssTarget: 'chrome102',
    outDir: 'dist',
    emptyOutDir: true,
    assetsDir: 'assets',
  },
});
