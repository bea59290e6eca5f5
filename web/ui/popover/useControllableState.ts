import { useCallback, useRef, useState } from 'react';

/**
 * A value the owner may control. Controlled, the component follows `value` and the setter only
 * reports the wish; uncontrolled, it keeps its own value (starting at `defaultValue`) and the
 * setter both stores and reports it.
 */
export function useControllableState<T>(
  value: T | undefined,
  defaultValue: T,
  onChange?: (next: T) => void,
): [T, (next: T) => void] {
  const [own, setOwn] = useState(defaultValue);
  const controlled = value !== undefined;
  const latestChange = useRef(onChange);
  latestChange.current = onChange;
  const set = useCallback(
    (next: T) => {
      if (!controlled) setOwn(next);
      latestChange.current?.(next);
    },
    [controlled],
  );
  return [controlled ? value : own, set];
}
