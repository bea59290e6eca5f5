import { useEffect, useState } from 'react';
import { avatarUrl, type UserIdValue } from './avatarUrl';
import { cssUrl } from './cssUrl';
import './Avatar.css';

export interface AvatarProps {
  /** The user id. */
  id?: UserIdValue;
  /** The user's avatar value. */
  file?: string | null;
  size?: number;
  /** The display name; its first letter stands in when there is no picture. */
  name?: string | null;
}

/** The URL if its picture has not failed to load (a background image reports nothing itself). */
function useLoadableUrl(url: string | undefined): string | undefined {
  const [failed, setFailed] = useState<string | null>(null);
  useEffect(() => {
    if (!url) return;
    const probe = new Image();
    probe.onerror = () => setFailed(url);
    probe.src = url;
    return () => {
      probe.onerror = null;
    };
  }, [url]);
  return url && url !== failed ? url : undefined;
}

/** A user's round picture, or the initial of the name on the fallback colour (also when the picture fails to load). */
export function Avatar({ id, file, size = 32, name }: AvatarProps) {
  const url = useLoadableUrl(avatarUrl(id, file));
  const initial = url ? '' : (Array.from(name?.trim() ?? '')[0] ?? '').toUpperCase();
  return (
    <span
      className="Avatar"
      data-fallback={url ? undefined : true}
      role={name ? 'img' : undefined}
      aria-label={name || undefined}
      style={{ width: size, height: size, minWidth: size, fontSize: size * 0.45, backgroundImage: url ? cssUrl(url) : undefined }}
    >
      {initial && <span aria-hidden="true">{initial}</span>}
    </span>
  );
}
