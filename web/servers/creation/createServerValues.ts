/** The creation form's fields. */
export interface CreateServerValues {
  name: string;
  description: string;
  icon_sprite: { icon_id: string; icon_color: string };
}

/** What the creation step keeps beside the form. */
export interface CreateServerExtras {
  image: string | null;
  cover: string | null;
  tags: string[];
  isPrivate: boolean;
}
