import { useEffect } from 'react';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { useIsMobile } from './useIsMobile';

/** At narrow width keeps body[data-mobile-active] on the panel to show; the style sheet does the rest. */
export function useMobilePanelAttribute(): void {
  const isMobile = useIsMobile();
  const panel = useUserSettingsStore((state) => state.settings.ui.mobilePanelState);
  useEffect(() => {
    if (!isMobile) return;
    document.body.setAttribute('data-mobile-active', panel);
    return () => document.body.removeAttribute('data-mobile-active');
  }, [isMobile, panel]);
}
