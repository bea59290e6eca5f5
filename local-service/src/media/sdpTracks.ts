/**
 * The media section (`mid`) of each sending track in an offer, by the track id its `a=msid` line
 * names: the id the client gave the track when it asked to publish it.
 */
export function midsByTrackId(sdp: string): Map<string, string> {
  const mids = new Map<string, string>();
  for (const section of sdp.split(/\r?\nm=/).slice(1)) {
    const mid = /^a=mid:(\S+)/m.exec(section)?.[1];
    const trackId = /^a=msid:\S+ (\S+)/m.exec(section)?.[1];
    if (mid !== undefined && trackId !== undefined) mids.set(trackId, mid);
  }
  return mids;
}

/** The media sections of an offer that still send: a track the client stopped sending has gone recvonly or inactive. */
export function sendingMids(sdp: string): Set<string> {
  const mids = new Set<string>();
  for (const section of sdp.split(/\r?\nm=/).slice(1)) {
    const mid = /^a=mid:(\S+)/m.exec(section)?.[1];
    if (mid !== undefined && !/^a=(recvonly|inactive)\s*$/m.test(section)) mids.add(mid);
  }
  return mids;
}
