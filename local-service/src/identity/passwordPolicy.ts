import { Messages, type UiText } from './messages';

export const MIN_PASSWORD_LENGTH = 8;
// A password this close to the identifier (edit distance) or sharing this much of it is refused.
const MIN_IDENTIFIER_DISTANCE = 5;
const MAX_SHARED_SUBSTRING_RATIO = 0.5;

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

function longestCommonSubstring(a: string, b: string): number {
  let longest = 0;
  let previous = new Array<number>(b.length + 1).fill(0);
  for (let i = 1; i <= a.length; i++) {
    const current = new Array<number>(b.length + 1).fill(0);
    for (let j = 1; j <= b.length; j++) {
      if (a[i - 1] === b[j - 1]) {
        current[j] = previous[j - 1] + 1;
        longest = Math.max(longest, current[j]);
      }
    }
    previous = current;
  }
  return longest;
}

/** The policy's complaint about a new password, or undefined when it may be used. */
export function passwordProblem(password: string, identifier: string): UiText | undefined {
  const length = [...password].length;
  if (length < MIN_PASSWORD_LENGTH) return Messages.passwordTooShort(MIN_PASSWORD_LENGTH, length);
  const id = identifier.toLowerCase();
  const pw = password.toLowerCase();
  if (editDistance(id, pw) < MIN_IDENTIFIER_DISTANCE || longestCommonSubstring(id, pw) / pw.length > MAX_SHARED_SUBSTRING_RATIO) {
    return Messages.passwordTooSimilar();
  }
  return undefined;
}
