// The three icon sprites (made by scripts/generate-sprites). A glyph is referenced as
// `<use href="{url}#{prefix}/{name}">` with the prefixes "controls/", "icons/" and "images/".
import controls from './sprites/controls.svg';
import icons from './sprites/sprites.svg';
import images from './sprites/images.svg';

export const SPRITE_URLS = { controls, icons, images } as const;
