import { useConnectionState } from '@livekit/components-react';
import { ConnectionState, type Room } from 'livekit-client';
import { useEffect } from 'react';
import { useSessionStore } from '../data/session/useSessionStore';

/** The name and picture others see in the room; an inline picture is never sent. */
export function profileAttributes(displayName: string | undefined, avatar: string | undefined): Record<string, string> {
  const attributes: Record<string, string> = { display_name: displayName ?? '' };
  if (!avatar?.startsWith('data:')) attributes.avatar = avatar ?? '';
  return attributes;
}

/** Keeps the local participant's `display_name` and `avatar` in step with the signed-in profile. */
export function ParticipantAttributesSync({ room }: { room: Room }): null {
  const state = useConnectionState(room);
  const displayName = useSessionStore((s) => s.me?.displayName);
  const avatar = useSessionStore((s) => s.me?.avatar);

  useEffect(() => {
    if (state !== ConnectionState.Connected) return;
    const desired = profileAttributes(displayName, avatar);
    const current = room.localParticipant.attributes;
    if (Object.entries(desired).every(([key, value]) => (current[key] ?? '') === value)) return;
    room.localParticipant.setAttributes(desired).catch((error: unknown) => console.warn('failed to sync participant attributes', error));
  }, [room, state, displayName, avatar]);
  return null;
}
