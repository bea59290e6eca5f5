// The kit's one reference to the three sprite files of the front-end assets. The build gives
// each a hashed URL; the icons reference it as an external resource, fetched once.
import controlsSprite from '../../assets/sprites/controls.svg?url';
import imagesSprite from '../../assets/sprites/images.svg?url';
import iconsSprite from '../../assets/sprites/sprites.svg?url';

export const SPRITE_URLS = {
  controls: controlsSprite,
  icons: iconsSprite,
  images: imagesSprite,
} as const;
