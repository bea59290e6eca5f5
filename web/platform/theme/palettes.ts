// The two colour schemes. Each sets the same custom properties on the document root
// ("--" + key); the style sheet defines none of them, so a palette is their only source.

export type ColorScheme = 'dark' | 'light';

export const PALETTE_KEYS = [
  'border-primary',
  'accent-color',
  'accent-color-hover',
  'accent-bg',
  'accent-bg-hover',
  'accent-border',
  'text-primary',
  'text-secondary',
  'text-tertiary',
  'text-hover',
  'text-button',
  'bg-primary',
  'bg-secondary',
  'bg-tertiary',
  'bg-tittle-bar', // the title bar's background, spelled so in the style sheet
  'error-color',
  'warning-color',
  'success-color',
  'focus-color',
  'font-emoji',
] as const;

export type PaletteKey = (typeof PALETTE_KEYS)[number];
export type Palette = Readonly<Record<PaletteKey, string>>;

// The style sheet's one emoji font list (the colour-emoji face, then the platforms' own).
const EMOJI_FONT_LIST = 'var(--font-family-emoji)';

export const darkTheme: Palette = {
  'border-primary': '#353535',
  'accent-color': '#F95E1F',
  'accent-color-hover': '#FF7942',
  'accent-bg': '#2A1A13',
  'accent-bg-hover': '#FF7942',
  'accent-border': '#593425',
  'text-primary': '#DFE2E6',
  'text-secondary': '#949699',
  'text-tertiary': '#4A4B4D',
  'text-hover': '#C6C8CC',
  'text-button': '#0D0D0D',
  'bg-primary': '#1A1A1A',
  'bg-secondary': '#262626',
  'bg-tertiary': '#292320',
  'bg-tittle-bar': '#0D0D0D',
  'error-color': '#C63636',
  'warning-color': '#CFAD00',
  'success-color': '#02B05C',
  'focus-color': '#3664C6',
  'font-emoji': EMOJI_FONT_LIST,
};

export const lightTheme: Palette = {
  'border-primary': '#D6DDE6',
  'accent-color': '#E85A1E',
  'accent-color-hover': '#C74A16',
  'accent-bg': '#FFF2EB',
  'accent-bg-hover': '#FF7A42',
  'accent-border': '#F3C2AD',
  'text-primary': '#171A1F',
  'text-secondary': '#5B6572',
  'text-tertiary': '#8A94A3',
  'text-hover': '#0E1116',
  'text-button': '#121212',
  'bg-primary': '#FFFFFF',
  'bg-secondary': '#F4F7FA',
  'bg-tertiary': '#FFF5F0',
  'bg-tittle-bar': '#EEF2F6',
  'error-color': '#C63636',
  'warning-color': '#A66B00',
  'success-color': '#0D8A53',
  'focus-color': '#2F6BDE',
  'font-emoji': EMOJI_FONT_LIST,
};

export const palettes: Readonly<Record<ColorScheme, Palette>> = { dark: darkTheme, light: lightTheme };

/** The CSS custom property that carries a palette entry, e.g. "--bg-primary". */
export function themeVariable(key: PaletteKey): string {
  return `--${key}`;
}
