/** What a personal-state delta does to its entity. */
export const ProjectionOperation = {
  PROJECTION_OPERATION_UNSPECIFIED: 0,
  PROJECTION_OPERATION_UPSERT: 1,
  PROJECTION_OPERATION_DELETE: 2,
  UNRECOGNIZED: -1,
} as const;

/** Which inbox a personal-state delta is about. */
export const PersonalStateEntityType = {
  PERSONAL_STATE_ENTITY_TYPE_UNSPECIFIED: 0,
  PERSONAL_STATE_ENTITY_TYPE_SERVER_INBOX: 1,
  PERSONAL_STATE_ENTITY_TYPE_DM_INBOX: 2,
  UNRECOGNIZED: -1,
} as const;
