import type { IncomingMessage } from 'node:http';
import { gunzipSync } from 'node:zlib';
import { JoinRequest, WrappedJoinRequest, WrappedJoinRequest_Compression, type SessionDescription } from '@livekit/protocol';

/** The signalling paths: the two-connection one, and the single-connection one the SDKs try first. */
export const SIGNAL_PATHS = { twoConnections: '/rtc', oneConnection: '/rtc/v1' } as const;

/** Parameters of a signalling connection, from its request. */
export interface SignalParams {
  token: string;
  /** Set when the client resumes: the participant sid it had. */
  resumeSid?: string;
  singlePeerConnection: boolean;
  /** The publisher offer the client sent with its join, to be answered after the join. */
  offer?: SessionDescription;
}

/** The access token: the `Authorization: Bearer` header, else the `access_token` query parameter. */
function accessToken(req: IncomingMessage, url: URL): string {
  const bearer = /^Bearer\s+(\S+)\s*$/i.exec(req.headers.authorization ?? '')?.[1];
  return bearer ?? url.searchParams.get('access_token') ?? '';
}

/** The join request of the single-connection path: base64url protobuf, gzipped or not. */
function joinRequest(encoded: string | null): JoinRequest {
  if (!encoded) return new JoinRequest();
  const wrapped = WrappedJoinRequest.fromBinary(Buffer.from(encoded, 'base64url'));
  const bytes = wrapped.compression === WrappedJoinRequest_Compression.GZIP ? gunzipSync(wrapped.joinRequest) : wrapped.joinRequest;
  return JoinRequest.fromBinary(new Uint8Array(bytes));
}

/**
 * What a signalling request (the WebSocket upgrade, or its validate request, whose path ends in
 * `/validate`) asks for; undefined for a path that is not signalling. A join request that cannot
 * be read throws.
 */
export function signalParams(req: IncomingMessage, url: URL): SignalParams | undefined {
  const path = url.pathname.replace(/\/validate$/, '');
  const token = accessToken(req, url);
  if (path === SIGNAL_PATHS.twoConnections) {
    const reconnect = url.searchParams.get('reconnect') === '1';
    return { token, resumeSid: reconnect ? (url.searchParams.get('sid') ?? '') : undefined, singlePeerConnection: false };
  }
  if (path === SIGNAL_PATHS.oneConnection) {
    const join = joinRequest(url.searchParams.get('join_request'));
    return { token, resumeSid: join.reconnect ? join.participantSid : undefined, singlePeerConnection: true, offer: join.publisherOffer };
  }
  return undefined;
}
