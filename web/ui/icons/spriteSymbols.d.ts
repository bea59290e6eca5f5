// Written by the build (scripts/vite/spriteSymbols.ts): each sprite symbol's own file, by id.
declare module 'virtual:sprite-symbols' {
  export const SYMBOL_URLS: Readonly<Record<string, string>>;
}
