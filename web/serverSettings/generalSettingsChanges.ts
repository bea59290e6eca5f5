import type { Server } from '../data/stores/useServersStore';
import { serverNameError } from '../servers/creation/serverNameRules';

/** One field's save: the only key the PATCH carries. */
export type ServerChange = Partial<Server> & { clear_tags?: true };

/** The name to save on leaving the field: trimmed, 3..64 characters and new; else nothing. */
export function nameChange(typed: string, stored: string | undefined): ServerChange | null {
  const name = typed.trim();
  if (serverNameError(name) !== undefined || name === (stored ?? '')) return null;
  return { name };
}

/** The description to save on leaving the field (an empty one too) when it differs. */
export function descriptionChange(typed: string, stored: string | undefined): ServerChange | null {
  const description = typed.trim();
  return description === (stored ?? '') ? null : { description };
}

/** The games: the list, or the order to clear them when none is left. */
export function tagsChange(tags: readonly string[]): ServerChange {
  return tags.length > 0 ? { tags: [...tags] } : { clear_tags: true };
}

/** A picked cover, or an empty text that removes it. */
export function coverChange(dataUrl: string | null): ServerChange {
  return { cover: dataUrl ?? '' };
}

export function iconSpriteChange(iconId: string, iconColor: string): ServerChange {
  return { icon_sprite: { icon_id: iconId, icon_color: iconColor } };
}
