import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { IconTextField } from '../ui/fields/IconTextField';
import { Icon } from '../ui/icons/Icon';
import { SERVER_GAME_TAGS } from '../servers/gameTags';
import { CatalogTagChip } from './CatalogTagChip';
import { useCatalogParams } from './useCatalogParams';

export const SEARCH_PAUSE_MS = 300;

/** The search field, handed on after a pause in typing, and the game-tag filter. */
export function CatalogSearch() {
  const { t } = useTranslation(undefined, { i18n });
  const { query, tag, setQuery, setTag } = useCatalogParams();
  const [text, setText] = useState(query);

  useEffect(() => setText(query), [query]);
  useEffect(() => {
    if (text === query) return;
    const timer = setTimeout(() => setQuery(text), SEARCH_PAUSE_MS);
    return () => clearTimeout(timer);
    // setQuery is new with every address; only the text (or the address's query) restarts the pause.
  }, [text, query]);

  return (
    <div className="CatalogSearch">
      <IconTextField
        iconSlot={<Icon name="search" size="sm" />}
        placeholder={t('home.catalog.searchPlaceholder')}
        aria-label={t('home.catalog.searchPlaceholder')}
        value={text}
        onChange={(event) => setText(event.target.value)}
      />
      <div className="CatalogSearch-tags" role="tablist">
        <CatalogTagChip label={t('home.catalog.all')} selected={tag === undefined} onSelect={() => setTag(undefined)} />
        {SERVER_GAME_TAGS.map((game) => (
          <CatalogTagChip key={game.value} label={game.label} selected={tag === game.value} onSelect={() => setTag(game.value)} />
        ))}
      </div>
    </div>
  );
}
