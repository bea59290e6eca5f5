import { Button } from '../buttons/Button';
import { Spinner } from '../loaders/Spinner';
import { WaveLoader } from '../loaders/WaveLoader';
import { GalleryRow, GallerySection } from './GallerySection';

export function LoadersSection() {
  return (
    <GallerySection id="loaders" title="Загрузка">
      <GalleryRow label="Spinner">
        <Spinner />
        <Spinner size={40} />
        <Button type="button" size="md" aria-busy>
          <Spinner size={20} variant="text" />
        </Button>
      </GalleryRow>
      <WaveLoader />
    </GallerySection>
  );
}
