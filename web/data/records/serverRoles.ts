import { enumCodec } from './codec';

/** A member's role as the service numbers it; `normalizeRole` turns it into a rank. */
export const ServerRole = {
  SERVER_ROLE_UNSPECIFIED: 0,
  SERVER_ROLE_OWNER: 1,
  SERVER_ROLE_ADMIN: 2,
  SERVER_ROLE_MODERATOR: 3,
  SERVER_ROLE_USER: 4,
  UNRECOGNIZED: -1,
} as const;
export const serverRole = enumCodec(ServerRole);
export const serverRoleFromJSON = serverRole.fromJSON;
export const serverRoleToJSON = serverRole.toJSON;

/** Sent as its number when a server is created or its settings change. */
export const ServerVisibility = {
  SERVER_VISIBILITY_UNSPECIFIED: 0,
  SERVER_VISIBILITY_PUBLIC: 1,
  SERVER_VISIBILITY_PRIVATE: 2,
  UNRECOGNIZED: -1,
} as const;
