import { ConfirmDialog } from './ConfirmDialog';
import { useConfirmDialogStore } from './confirmDialogStore';

/** Mounted once at the application root, so confirmations work on every page. */
export function ConfirmDialogHost() {
  const options = useConfirmDialogStore((state) => state.options);
  const hide = useConfirmDialogStore((state) => state.hide);
  if (!options) return null;
  return <ConfirmDialog {...options} open onConfirm={() => hide(true)} onCancel={() => hide(false)} />;
}
