// A relay carries someone's global-voice broadcast into the other rooms of a server. The service
// marks it by its identity or by its metadata.

interface ParticipantLike {
  identity: string;
  metadata?: string;
}

function metadataOf(participant: ParticipantLike): Record<string, unknown> | undefined {
  if (!participant.metadata) return undefined;
  try {
    const value: unknown = JSON.parse(participant.metadata);
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : undefined;
  } catch {
    return undefined;
  }
}

export const isRelayParticipant = (participant: ParticipantLike): boolean =>
  participant.identity.startsWith('relay-') || metadataOf(participant)?.relay_origin === true;

/** The identity of the person whose voice the relay carries. */
export function relaySourceIdentity(participant: ParticipantLike): string | undefined {
  const source = metadataOf(participant)?.source_identity;
  return typeof source === 'string' && source !== '' ? source : undefined;
}
