export { Modal, type ModalProps } from './Modal';
export { pushModal, updateModal, removeModal, useModalStack, type ModalEntry } from './modalStack';
export { useLayersStore, type Layer, type LayerOptions } from './layersStore';
export { ModalLayersHost } from './ModalLayersHost';
export { ConfirmDialog, type ConfirmDialogProps, type ConfirmDialogOptions } from './ConfirmDialog';
export { useConfirmDialogStore, confirm } from './confirmDialogStore';
export { ConfirmDialogHost } from './ConfirmDialogHost';
