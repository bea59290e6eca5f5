/** What the creation form gathered. */
export interface CreateServerInput {
  name: string;
  description: string;
  iconId: string;
  iconColor: string;
  /** The uploaded avatar, a data URL; it stands instead of the sprite icon. */
  image: string | null;
  cover: string | null;
  tags: readonly string[];
  isPrivate: boolean;
}

export const SERVER_VISIBILITY_PUBLIC = 1;
export const SERVER_VISIBILITY_PRIVATE = 2;

/** The body of POST /api/v1/servers, keys in the service's order; the name goes as typed. */
export function createServerBody(input: CreateServerInput): Record<string, unknown> {
  const description = input.description.trim();
  return {
    name: input.name,
    ...(input.image ? { icon: input.image } : { icon_sprite: { icon_id: input.iconId, icon_color: input.iconColor } }),
    ...(description && { description }),
    ...(input.cover && { cover: input.cover }),
    ...(input.tags.length > 0 && { tags: [...input.tags] }),
    visibility: input.isPrivate ? SERVER_VISIBILITY_PRIVATE : SERVER_VISIBILITY_PUBLIC,
  };
}
