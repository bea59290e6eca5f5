import { describe, expect, it } from 'vitest';
import { defaultIconColor } from '../../ui/image/iconCatalog';
import { createServerBody, type CreateServerInput } from './createServerBody';
import { colorForPickedIcon } from './pickedIconColor';

const untouched: CreateServerInput = { name: 'Клуб', description: '', iconId: 'bookmark', iconColor: defaultIconColor, image: null, cover: null, tags: [], isPrivate: false };

describe('createServerBody', () => {
  it.each([
    ['an untouched form', {}, { name: 'Клуб', icon_sprite: { icon_id: 'bookmark', icon_color: '#F95E1F' }, visibility: 1 }],
    ['a name of blanks, sent as typed', { name: '   ' }, { name: '   ', icon_sprite: { icon_id: 'bookmark', icon_color: '#F95E1F' }, visibility: 1 }],
    ['an uploaded photo instead of the sprite', { image: 'data:image/jpeg;base64,AA' }, { name: 'Клуб', icon: 'data:image/jpeg;base64,AA', visibility: 1 }],
    ['a description of blanks', { description: '   ' }, { name: 'Клуб', icon_sprite: { icon_id: 'bookmark', icon_color: '#F95E1F' }, visibility: 1 }],
    [
      'everything, private',
      { description: ' О нас ', cover: 'data:image/jpeg;base64,CC', tags: ['cs', 'dota'], isPrivate: true, iconId: 'star', iconColor: '#589C3E' },
      { name: 'Клуб', icon_sprite: { icon_id: 'star', icon_color: '#589C3E' }, description: 'О нас', cover: 'data:image/jpeg;base64,CC', tags: ['cs', 'dota'], visibility: 2 },
    ],
  ])('%s', (_case, change, body) => {
    const built = createServerBody({ ...untouched, ...change });
    expect(built).toEqual(body);
    expect(Object.keys(built)).toEqual(Object.keys(body));
  });
});

describe('colorForPickedIcon', () => {
  const remembered = new Map([['star', '#589C3E']]);
  it.each([
    ['the colour unchanged brings back the one last used with the icon', 'star', '#F95E1F', '#F95E1F', '#589C3E'],
    ['a new colour wins', 'star', '#4357AD', '#F95E1F', '#4357AD'],
    ['an icon never used keeps the reported colour', 'heart', '#F95E1F', '#F95E1F', '#F95E1F'],
  ])('%s', (_case, icon, reported, current, color) => {
    expect(colorForPickedIcon(remembered, icon, reported, current)).toBe(color);
  });
});
