import { useEffect } from 'react';
import { hideBootTitleBar, removeBootOverlay } from '../bootOverlay';
import { WindowFrame } from '../../ui/titlebar/WindowFrame';
import './AppBootFallback.css';

/**
 * Shown under the boot overlay while the first navigation loads. Its live title bar takes
 * over from the overlay's static one at once; when the first page replaces it, the overlay
 * fades out.
 */
export function AppBootFallback() {
  useEffect(() => {
    hideBootTitleBar();
    return removeBootOverlay;
  }, []);
  return (
    <WindowFrame>
      <div className="AppBootFallback-body" />
    </WindowFrame>
  );
}
