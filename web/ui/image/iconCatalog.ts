export interface IconCategory {
  id: string;
  ids: string[];
}

/** Drops empty ids and keeps a repeated id once, at its first place. */
function uniqueIds(ids: readonly string[]): string[] {
  return [...new Set(ids.filter((id) => id !== ''))];
}

/** The pictures of the images sprite that servers and channels choose from, in sprite order. */
export const ICON_CATALOG: readonly IconCategory[] = [
  {
    id: 'default',
    ids: uniqueIds([
      'bookmark', 'like', 'star', 'flag', 'flashlight', 'fire', 'tag', 'cup', 'discover', 'crown',
      'gift', 'tools', 'read', 'mail', 'donation', 'gallery', 'passive', 'view', 'stack', 'delete',
      'animal', 'food', 'apps', 'magic', 'assetcoin', 'sport', 'bird', 'object', 'fashionr', 'briefcase',
      'zombie', 'bot', 'waitlist', 'opensea', 'access', 'music', 'whale', 'geo', 'card', 'pin',
    ]),
  },
  {
    id: 'gaming',
    ids: uniqueIds([
      'gamecs', 'gamedota', 'gamevaltorant', 'gamefortnite', 'gameapex', 'gamelol', 'gametanks', 'gamebattlefield',
      'gameforza', 'gameroblox', 'gamecod', 'gamepubg', 'gameminecraft', 'gamegta', 'gamefc', 'gamewow',
    ]),
  },
];

export const ICON_COLORS = ['#F95E1F', '#E3B23C', '#589C3E', '#218380', '#4357AD', '#7D2492', '#B11B62', '#949699'] as const;

export const defaultIconColor: string = ICON_COLORS[0];

/** Keeps, per category, the ids containing the trimmed, lower-cased query; empty categories go. */
export function filterIconCatalog(catalog: readonly IconCategory[], query: string): IconCategory[] {
  const needle = query.trim().toLowerCase();
  return catalog
    .map((category) => ({ ...category, ids: category.ids.filter((id) => id.includes(needle)) }))
    .filter((category) => category.ids.length > 0);
}
