// The kit's one reference to the three sprite files of the front-end assets. The build gives
// each a hashed URL. Built, the icons reference each symbol's own file instead (see
// "virtual:sprite-symbols"); the sprite files serve the development server and the tests.
import controlsSprite from '../../assets/sprites/controls.svg?url';
import imagesSprite from '../../assets/sprites/images.svg?url';
import iconsSprite from '../../assets/sprites/sprites.svg?url';

export const SPRITE_URLS = {
  controls: controlsSprite,
  icons: iconsSprite,
  images: imagesSprite,
} as const;
