import { useConnectionState } from '@livekit/components-react';
import { ConnectionState } from 'livekit-client';
import { useEffect } from 'react';
import { useVoicePanelMetaStore } from '../data/stores/useVoicePanelMetaStore';

/**
 * Clears the call's remembered names once the main room is disconnected. Mounted for the page's
 * life: the status bar that remembers them is gone by the time a call ends.
 */
export function ForgetCallPlaceOnLeave(): null {
  const state = useConnectionState();
  useEffect(() => {
    if (state === ConnectionState.Disconnected) useVoicePanelMetaStore.getState().setMeta(null);
  }, [state]);
  return null;
}
