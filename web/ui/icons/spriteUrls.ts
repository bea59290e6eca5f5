// The kit's one reference to the three sprite files of the front-end assets.
export const SPRITE_URLS = {
  controls: '/assets/controls.svg',
  icons: '/assets/sprites.svg',
  images: '/assets/images.svg',
} as const;
