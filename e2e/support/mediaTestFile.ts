import { expect, test } from 'vitest';
import { prepareMediaNetwork, runInOwnNamespace } from './mediaNamespace';

/**
 * Whether a media test file runs its tests here: in a namespace of its own, after readying it.
 * In the machine's namespace it answers false and registers one test that runs the file again
 * in a namespace of its own.
 */
export function mediaTestsRunHere(file: string, title: string): boolean {
  if (prepareMediaNetwork()) return true;
  test(`${title}, in a network namespace of its own`, async () => {
    const { code, output } = await runInOwnNamespace(file);
    expect(code, output).toBe(0);
  }, 600_000);
  return false;
}
