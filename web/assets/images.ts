// Pictures of the interface (made by scripts/generate-images). Plain page URLs, for
// elements and style sheets.
import logoPng from './images/logo.png';
import pageBackground from './images/bg.svg';
import serverCover from './images/server_cover.png';

export const IMAGE_URLS = {
  /** The logo as SVG, a root file with a fixed name. */
  logo: '/logo.svg',
  /** The logo as a 128 x 128 PNG. */
  logoPng,
  /** The background of the full-page screens (also the style sheet's --page-background-image). */
  pageBackground,
  /** The default server cover, a pattern to repeat. */
  serverCover,
} as const;
