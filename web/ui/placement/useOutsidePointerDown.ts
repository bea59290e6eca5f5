import { useEffect, useRef, type RefObject } from 'react';

/**
 * While `active`, calls `onOutside` on a pointer-down (document, capture phase) whose target
 * lies outside every given element. The press itself is not stopped: it still reaches its target.
 */
export function useOutsidePointerDown(
  active: boolean,
  insideRefs: readonly RefObject<Element | null>[],
  onOutside: () => void,
): void {
  const latest = useRef({ insideRefs, onOutside });
  latest.current = { insideRefs, onOutside };
  useEffect(() => {
    if (!active) return;
    const onPointerDown = (event: PointerEvent) => {
      const target = event.target;
      if (!(target instanceof Node)) return;
      if (latest.current.insideRefs.some((ref) => ref.current?.contains(target))) return;
      latest.current.onOutside();
    };
    document.addEventListener('pointerdown', onPointerDown, true);
    return () => document.removeEventListener('pointerdown', onPointerDown, true);
  }, [active]);
}
