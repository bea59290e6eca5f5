import { useEffect, useState } from 'react';
import { getLoadedEmojiDataset, loadEmojiDataset, type EmojiDataset } from './emojiDataset';

/** The catalogue, or null until it has loaded (and for good when it cannot load). */
export function useEmojiDataset(): EmojiDataset | null {
  const [dataset, setDataset] = useState(getLoadedEmojiDataset);
  useEffect(() => {
    if (dataset) return;
    let mounted = true;
    loadEmojiDataset().then(
      (loaded) => {
        if (mounted) setDataset(loaded);
      },
      () => {},
    );
    return () => {
      mounted = false;
    };
  }, [dataset]);
  return dataset;
}
