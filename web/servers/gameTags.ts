// The game tags a server may carry: the value the service stores, the label shown, and the
// picture of the images sprite the games field shows.
export const SERVER_GAME_TAGS = [
  { value: 'cs', label: 'CS', picture: 'gamecs' },
  { value: 'dota', label: 'Dota 2', picture: 'gamedota' },
  { value: 'valorant', label: 'Valorant', picture: 'gamevaltorant' },
  { value: 'lol', label: 'League of Legends', picture: 'gamelol' },
  { value: 'cod', label: 'Call of Duty', picture: 'gamecod' },
  { value: 'fortnite', label: 'Fortnite', picture: 'gamefortnite' },
  { value: 'apex', label: 'Apex Legends', picture: 'gameapex' },
  { value: 'minecraft', label: 'Minecraft', picture: 'gameminecraft' },
  { value: 'gta', label: 'GTA V', picture: 'gamegta' },
  { value: 'pubg', label: 'PUBG', picture: 'gamepubg' },
  { value: 'wow', label: 'World of Warcraft', picture: 'gamewow' },
  { value: 'roblox', label: 'Roblox', picture: 'gameroblox' },
] as const;

/** The tag's label, or the value itself for a tag the table does not know. */
export function gameTagLabel(value: string): string {
  return SERVER_GAME_TAGS.find((tag) => tag.value === value)?.label ?? value;
}

const REGIONAL_INDICATOR_A = 0x1f1e6;

/** The flag of a locale's region ("ru-RU", "en_US"); nothing without a two-letter region. */
export function localeFlag(locale: string | null | undefined): string | undefined {
  const region = (locale ?? '').split(/[-_]/)[1]?.toUpperCase() ?? '';
  if (!/^[A-Z]{2}$/.test(region)) return undefined;
  return String.fromCodePoint(...[...region].map((letter) => REGIONAL_INDICATOR_A + letter.charCodeAt(0) - 65));
}
