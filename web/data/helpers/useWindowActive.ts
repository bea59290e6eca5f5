import { useEffect, useState } from 'react';

const WINDOW_STATE_EVENTS = ['focus', 'blur', 'visibilitychange'] as const;

function isWindowActive(): boolean {
  return typeof document !== 'undefined' && document.visibilityState === 'visible' && document.hasFocus();
}

/** Whether the application window is shown and has the input focus. */
export function useWindowActive(): boolean {
  const [active, setActive] = useState(isWindowActive);

  useEffect(() => {
    const update = () => setActive(isWindowActive());
    for (const name of WINDOW_STATE_EVENTS) window.addEventListener(name, update);
    update();
    return () => {
      for (const name of WINDOW_STATE_EVENTS) window.removeEventListener(name, update);
    };
  }, []);

  return active;
}
