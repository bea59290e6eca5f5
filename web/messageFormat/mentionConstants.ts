export const EVERYONE_MENTION = '@everyone';

/** Shown for a mentioned user whose name cannot be resolved. */
export const DEFAULT_MENTION_NAME = 'участник';

/** How many users one message may mention. */
export const MAX_MENTION_USERS = 100;
