export { Toast, type ToastProps, type ToastVariant } from './Toast';
