import { useLayoutEffect } from 'react';
import { useUserSettingsStore } from '../settings/useUserSettingsStore';
import { applyTheme } from './applyTheme';
import { syncWindowBackground } from './windowBackground';

/** Always mounted: applies the user's colour scheme before the browser paints. */
export function ThemeSync(): null {
  const scheme = useUserSettingsStore((state) => state.settings.ui.colorScheme);
  useLayoutEffect(() => {
    applyTheme(scheme);
    void syncWindowBackground();
  }, [scheme]);
  return null;
}
