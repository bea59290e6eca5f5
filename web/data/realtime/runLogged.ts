/**
 * Starts background work that nobody waits for: a failure becomes one console line, the label
 * followed by " failed", with the error.
 */
export function runLogged(label: string, work: () => Promise<unknown> | void): void {
  const fail = (error: unknown) => console.error(`${label} failed`, error);
  try {
    void Promise.resolve(work()).catch(fail);
  } catch (error) {
    fail(error);
  }
}
