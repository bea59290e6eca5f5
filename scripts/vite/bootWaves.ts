// Fills the wave curves of the boot overlay in index.html (`<path data-boot-wave="w1" />`)
// from the shared wave table, so the page and the wave loader draw the same curves.
import type { Plugin } from 'vite';
import { WAVE_PATHS } from '../../web/assets/wavePaths';

export function bootWaves(): Plugin {
  return {
    name: 'vorn:boot-waves',
    transformIndexHtml: {
      order: 'pre',
      handler(html) {
        return html.replace(/data-boot-wave="(w\d)"/g, (_marker, id: string) => {
          const wave = WAVE_PATHS.find((curve) => curve.id === id);
          if (!wave) throw new Error(`index.html names an unknown boot wave "${id}"`);
          return (
            `d="${wave.d}" stroke-width="${wave.strokeWidth}" opacity="${wave.opacity}" ` +
            `style="animation-duration: ${wave.periodSec}s"`
          );
        });
      },
    },
  };
}
