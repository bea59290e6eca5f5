import { Modal } from './Modal';
import { useLayersStore } from './layersStore';

/** Renders every layer, oldest first, as an open modal; closing one removes that layer. */
export function ModalLayersHost() {
  const layers = useLayersStore((state) => state.layers);
  const close = useLayersStore((state) => state.close);
  return (
    <>
      {layers.map(({ id, content, options }) => (
        <Modal
          key={id}
          open
          onClose={() => close(id)}
          title={options.title}
          footer={options.footer}
          closeOnOverlayClick={options.closeOnOverlayClick}
          closeOnEsc={options.closeOnEsc}
        >
          {content}
        </Modal>
      ))}
    </>
  );
}
