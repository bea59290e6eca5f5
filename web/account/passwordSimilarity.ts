// The identity service refuses a new password that is too close to the account's address. The
// registration and recovery forms check the same rule before sending, so the refusal comes at once
// and on the right field: fewer than 5 edits apart, or sharing a run of characters longer than
// half the password (letter case ignored).
const MIN_DISTANCE = 5;
const MAX_SHARED_RUN_RATIO = 0.5;

function editDistance(a: string, b: string): number {
  let previous = Array.from({ length: b.length + 1 }, (_, j) => j);
  for (let i = 1; i <= a.length; i++) {
    const current = [i];
    for (let j = 1; j <= b.length; j++) {
      current[j] = Math.min(previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] === b[j - 1] ? 0 : 1));
    }
    previous = current;
  }
  return previous[b.length];
}

function longestSharedRun(a: string, b: string): number {
  let longest = 0;
  let previous = new Array<number>(b.length + 1).fill(0);
  for (let i = 1; i <= a.length; i++) {
    const current = new Array<number>(b.length + 1).fill(0);
    for (let j = 1; j <= b.length; j++) {
      if (a[i - 1] === b[j - 1]) current[j] = previous[j - 1] + 1;
      longest = Math.max(longest, current[j]);
    }
    previous = current;
  }
  return longest;
}

export function isPasswordTooSimilarToEmail(password: string, email: string): boolean {
  if (password === '') return false;
  const pw = password.toLowerCase();
  const id = email.toLowerCase();
  return editDistance(id, pw) < MIN_DISTANCE || longestSharedRun(id, pw) / pw.length > MAX_SHARED_RUN_RATIO;
}
