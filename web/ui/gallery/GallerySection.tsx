import type { ReactNode } from 'react';

/** One titled block of the gallery; `id` lets tests and screenshots find it. */
export function GallerySection({ id, title, children }: { id: string; title: string; children: ReactNode }) {
  return (
    <section className="KitGallery-section" data-gallery-section={id}>
      <h2 className="KitGallery-sectionTitle">{title}</h2>
      {children}
    </section>
  );
}

/** A labelled row of widgets in one state or another. */
export function GalleryRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="KitGallery-row">
      <span className="KitGallery-rowLabel">{label}</span>
      <div className="KitGallery-rowItems">{children}</div>
    </div>
  );
}
