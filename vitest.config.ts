import { defineConfig } from 'vitest/config';
import react from '@vitejs/plugin-react';

export default defineConfig({
  plugins: [react()],
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'web',
          root: 'web',
          environment: 'jsdom',
          // The same built-ins the page gets in Chromium 102.
          setupFiles: ['./shell/polyfills.ts'],
          include: ['**/*.test.{ts,tsx}'],
          exclude: ['dist/**', 'node_modules/**'],
          // A slow or busy machine takes seconds for a test that renders forms and dialogs;
          // no test asserts speed.
          testTimeout: 30000,
        },
      },
      {
        test: {
          name: 'local-service',
          root: 'local-service',
          environment: 'node',
          include: ['**/*.test.ts'],
          testTimeout: 20000,
        },
      },
      {
        // The real executable under scripts/desktop-session, driven over CDP.
        test: {
          name: 'e2e',
          root: 'e2e',
          environment: 'node',
          include: ['**/*.e2e.ts'],
          testTimeout: 120000,
          hookTimeout: 120000,
          pool: 'forks',
          poolOptions: { forks: { singleFork: true } },
        },
      },
    ],
  },
});
