export const EVERYONE_MENTION = '@everyone';

/** How many users one message may mention. */
export const MAX_MENTION_USERS = 100;
