import { useState } from 'react';
import { Avatar } from '../avatar/Avatar';
import { AvatarUploader } from '../avatar/AvatarUploader';
import { Button } from '../buttons/Button';
import { CoverPicker } from '../image/CoverPicker';
import { IconPicker } from '../image/IconPicker';
import { ImageViewer } from '../image/ImageViewer';
import { ImageIcon } from '../icons/ImageIcon';
import { GalleryRow, GallerySection } from './GallerySection';
import { SAMPLE_AVATAR, SAMPLE_COVER } from './samplePictures';

export function MediaSection() {
  const [avatar, setAvatar] = useState<string | null>(null);
  const [cover, setCover] = useState<string | null>(SAMPLE_COVER);
  const [viewing, setViewing] = useState(false);
  const [icon, setIcon] = useState({ id: 'star', color: '#E3B23C' });
  return (
    <GallerySection id="media" title="Аватары и изображения">
      <GalleryRow label="Avatar">
        <Avatar id="42" file={SAMPLE_AVATAR} name="Alice" size={48} />
        <Avatar id="43" name="  ann" size={48} />
        <Avatar id="44" name="Борис" />
        <Avatar id="45" size={24} />
      </GalleryRow>
      <GalleryRow label="AvatarUploader">
        <AvatarUploader userId="42" value={avatar} onChange={(dataUrl) => setAvatar(dataUrl)} />
        <AvatarUploader userId="42" value={SAMPLE_AVATAR} />
        <AvatarUploader userId="42" disabled />
      </GalleryRow>
      <GalleryRow label="CoverPicker">
        <CoverPicker value={cover} onChange={(dataUrl) => setCover(dataUrl)} onRemove={() => setCover(null)} />
        <CoverPicker value={SAMPLE_COVER} disabled onRemove={() => {}} />
      </GalleryRow>
      <GalleryRow label="ImageViewer">
        <Button type="button" size="md" variant="outlined" onClick={() => setViewing(true)}>
          Открыть картинку
        </Button>
        <ImageViewer open={viewing} src={SAMPLE_COVER} onClose={() => setViewing(false)} />
      </GalleryRow>
      <GalleryRow label={`IconPicker: ${icon.id}`}>
        <span className="KitGallery-pickedIcon" style={{ backgroundColor: icon.color }}>
          <ImageIcon name={icon.id} size="lg" />
        </span>
        <div className="KitGallery-panel">
          <IconPicker value={icon.id} withColor initialColor={icon.color} onSelect={(id, color) => setIcon({ id, color: color ?? icon.color })} />
        </div>
        <div className="KitGallery-panel">
          <IconPicker value={icon.id} onSelect={(id) => setIcon({ ...icon, id })} onClose={() => {}} />
        </div>
      </GalleryRow>
    </GallerySection>
  );
}
