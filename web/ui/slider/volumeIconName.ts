/** The speaker glyph of a volume from 0 to 1. */
export function volumeIconName(volume: number): 'speakeroff' | 'speakerlow' | 'speaker' {
  if (volume <= 0) return 'speakeroff';
  return volume < 0.5 ? 'speakerlow' : 'speaker';
}
