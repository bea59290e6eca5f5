import { useUnlockDialogStore } from '../../data/stores/useUnlockDialogStore';
import { UnlockChannelDialog } from './UnlockChannelDialog';

/** The one channel-password dialog, for whichever part asked. */
export function UnlockChannelDialogHost() {
  const open = useUnlockDialogStore((state) => state.open);
  const channel = useUnlockDialogStore((state) => state.channel);
  const hide = useUnlockDialogStore((state) => state.hide);
  if (!channel) return null;
  return <UnlockChannelDialog open={open} channel={channel} onUnlocked={() => hide(true)} onCancel={() => hide(false)} />;
}
