// Relay participants carry a global-voice broadcast into the server's other voice rooms: the
// service names them "relay-…" or marks their metadata with `relay_origin`.

interface ParticipantLike {
  identity: string;
  metadata?: string;
}

function relayMetadata(participant: ParticipantLike): { relay_origin?: unknown; source_identity?: unknown } | null {
  if (!participant.metadata) return null;
  try {
    const parsed: unknown = JSON.parse(participant.metadata);
    return parsed && typeof parsed === 'object' ? parsed : null;
  } catch {
    return null;
  }
}

export function isRelayParticipant(participant: ParticipantLike): boolean {
  return participant.identity.startsWith('relay-') || relayMetadata(participant)?.relay_origin === true;
}

/** The identity of the participant whose voice the relay carries, when it names one. */
export function relaySourceIdentity(participant: ParticipantLike): string | null {
  const source = relayMetadata(participant)?.source_identity;
  return typeof source === 'string' && source !== '' ? source : null;
}
