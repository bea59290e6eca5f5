import { useNavigate } from 'react-router';
import { useTranslation } from 'react-i18next';
import { useServersStore } from '../data/stores/useServersStore';
import { i18n } from '../platform/i18n/i18n';
import { Button } from '../ui/buttons/Button';
import { WaveLoader } from '../ui/loaders/WaveLoader';
import { StateMessage } from '../ui/placeholders/StateMessage';
import { ServerCard } from '../servers/display/ServerCard';
import { CatalogSearch } from './CatalogSearch';
import { ServerJoinAction } from './ServerJoinAction';
import { useCatalogParams } from './useCatalogParams';
import { useServerCatalog } from './useServerCatalog';
import './catalogue.css';

/** The home page: search, game filter and the servers found, twelve at a time. */
export function ServerCatalog() {
  const { t } = useTranslation(undefined, { i18n });
  const navigate = useNavigate();
  const { query, tag } = useCatalogParams();
  const catalog = useServerCatalog(query, tag);
  const byId = useServersStore((state) => state.byId);
  const servers = catalog.ids.map((id) => byId[id]).filter((server) => server !== undefined);

  let body;
  if (catalog.error) {
    body = <StateMessage message={t('home.catalog.loadError')} action={{ label: t('home.catalog.refresh'), onClick: catalog.reload }} />;
  } else if (catalog.loading) {
    body = (
      <div className="ServerCatalog-loading">
        <WaveLoader />
      </div>
    );
  } else if (servers.length === 0) {
    body = <StateMessage message={t(query.trim() || tag ? 'home.catalog.noResults' : 'home.catalog.empty')} />;
  } else {
    body = (
      <>
        <p className="ServerCatalog-count">{t('home.catalog.resultsCount', { n: catalog.total })}</p>
        <div className="ServerCatalog-grid">
          {servers.map((server) => (
            <ServerCard key={server.id} server={server} onOpen={() => void navigate(`/servers/${server.id}`)} actionSlot={<ServerJoinAction server={server} />} />
          ))}
        </div>
        {catalog.hasMore && (
          <Button variant="outlined" size="md" className="ServerCatalog-more" disabled={catalog.loadingMore} onClick={catalog.loadMore}>
            {t('home.catalog.loadMore')}
          </Button>
        )}
      </>
    );
  }
  return (
    <div className="ServerCatalog">
      <CatalogSearch />
      {body}
    </div>
  );
}
