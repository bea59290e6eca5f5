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

/** A user's round picture, or the initial of the name on the fallback colour. */
export function Avatar({ id, file, size = 32, name }: AvatarProps) {
  const url = avatarUrl(id, file);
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
