import { ServerCatalog } from './ServerCatalog';

export function HomePage() {
  return <ServerCatalog />;
}
