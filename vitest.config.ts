import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';
import { spriteSymbols } from './scripts/vite/spriteSymbols';

export default defineConfig({
  plugins: [react(), spriteSymbols()],
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'web',
          root: 'web',
          environment: 'jsdom',
          // The same built-ins the page gets in Chromium 102.
          setupFiles: ['./app/polyfills.ts'],
          include: ['**/*.test.{ts,tsx}'],
          exclude: ['dist/**', 'node_modules/**'],
          // Generous limits: a busy or two-core machine is slow, not wrong.
          testTimeout: 30000,
          hookTimeout: 60000,
        },
      },
      {
        test: {
          name: 'local-service',
          root: 'local-service',
          environment: 'node',
          include: ['**/*.test.ts'],
          exclude: ['**/node_modules/**', '**/*.crowd.test.ts'],
          testTimeout: 60000,
          hookTimeout: 60000,
        },
      },
      {
        // Crowds of real clients, which must all hear each other: run on their own, after the
        // other files, so that a small machine's cores are theirs and not shared with the rest.
        test: {
          name: 'crowd',
          root: 'local-service',
          environment: 'node',
          include: ['**/*.crowd.test.ts'],
          testTimeout: 60000,
          hookTimeout: 60000,
        },
      },
      {
        // The real executable under scripts/desktop-session, driven over CDP.
        test: {
          name: 'e2e',
          root: 'e2e',
          environment: 'node',
          setupFiles: ['./support/signedOutKeyring.ts'],
          include: ['**/*.e2e.ts'],
          testTimeout: 120000,
          hookTimeout: 120000,
          // expect.poll gives up after 1 s by default, which a loaded machine misses; the same
          // limit as the suite's own waitFor.
          expect: { poll: { timeout: 30000 } },
          pool: 'forks',
          poolOptions: { forks: { singleFork: true } },
        },
      },
    ],
  },
});
