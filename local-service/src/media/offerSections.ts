/**
 * The server forwards Opus audio and data channels only, and werift cannot answer a media section
 * whose codecs it does not share: it throws and the whole offer goes unanswered. So the offer werift
 * sees has every section the server does not take replaced, in place, by an inactive Opus section
 * under the same mid, and the answer sent back carries those sections inactive, in their own kind
 * and format, still in the bundle. Not rejected (port 0): a browser stops the transceiver of a
 * rejected section, and Chromium 102 then fails its next offer ("Transceiver not found based on
 * m-line index"). A section the client itself stopped is answered rejected, as it must be.
 */

interface Section {
  kind: string;
  port: string;
  proto: string;
  formats: string[];
  mid: string | undefined;
  lines: string[];
}

interface ParsedSdp {
  session: string[];
  sections: Section[];
}

function parseSdp(sdp: string): ParsedSdp {
  const parsed: ParsedSdp = { session: [], sections: [] };
  for (const line of sdp.split(/\r?\n/).filter((candidate) => candidate !== '')) {
    const media = /^m=(\S+) (\S+) (\S+)(?: (.*))?$/.exec(line);
    if (media) {
      parsed.sections.push({ kind: media[1], port: media[2], proto: media[3], formats: (media[4] ?? '').split(' ').filter(Boolean), mid: undefined, lines: [line] });
      continue;
    }
    const section = parsed.sections.at(-1);
    if (!section) {
      parsed.session.push(line);
      continue;
    }
    section.lines.push(line);
    section.mid ??= /^a=mid:(\S+)/.exec(line)?.[1];
  }
  return parsed;
}

const writeSdp = ({ session, sections }: ParsedSdp): string => [...session, ...sections.flatMap((section) => section.lines)].join('\r\n') + '\r\n';

const rtpmapOf = (section: Section, format: string) => section.lines.find((line) => line.startsWith(`a=rtpmap:${format} `));

/** Whether the server takes the section: live Opus audio or the data channels. */
function taken(section: Section): boolean {
  if (section.port === '0') return false;
  if (section.kind === 'application') return section.formats.includes('webrtc-datachannel');
  return section.kind === 'audio' && section.formats.some((format) => /^a=rtpmap:\d+ opus\/48000/i.test(rtpmapOf(section, format) ?? ''));
}

const TRANSPORT_LINE = /^a=(ice-ufrag|ice-pwd|ice-options|fingerprint|setup|candidate|end-of-candidates)/;

/** Stands in for a section the server does not take: inactive Opus under its mid, with its transport. */
const placeholder = (section: Section): string[] => [
  'm=audio 9 UDP/TLS/RTP/SAVPF 111',
  'c=IN IP4 0.0.0.0',
  ...(section.mid === undefined ? [] : [`a=mid:${section.mid}`]),
  ...section.lines.filter((line) => TRANSPORT_LINE.test(line)),
  'a=inactive',
  'a=rtcp-mux',
  'a=rtpmap:111 opus/48000/2',
];

/** The indexes of the offer's sections the server does not take. */
export type RefusedSections = ReadonlySet<number>;

/** The offer as werift is to see it, and which of its sections the answer rejects. */
export function takeableOffer(sdp: string): { sdp: string; refused: RefusedSections } {
  const parsed = parseSdp(sdp);
  const refused = new Set<number>();
  parsed.sections.forEach((section, index) => {
    if (taken(section)) return;
    refused.add(index);
    section.lines = placeholder(section);
  });
  return { sdp: writeSdp(parsed), refused };
}

// An answer's own lines that say what a section carries; a rejected section carries nothing.
const CARRIES = /^a=(rtpmap|fmtp|rtcp-fb|extmap|ssrc|ssrc-group|msid|sendonly|recvonly|sendrecv|inactive|candidate|end-of-candidates|sctp-port|max-message-size|simulcast|rid)\b/;

/**
 * The answer to send for the offer: werift's answer with the refused sections given back in the
 * offer's own kind and format, inactive (or rejected where the offer rejected them), and the
 * sections werift left inactive kept open (port 9, still in the bundle) so that the client may use
 * them later.
 */
export function completeAnswer(offerSdp: string, weriftAnswer: string, refused: RefusedSections): string {
  const offer = parseSdp(offerSdp);
  const answer = parseSdp(weriftAnswer);
  const rejectedMids = new Set<string>();
  answer.sections.forEach((section, index) => {
    const offered = offer.sections[index];
    if (!offered) return;
    if (refused.has(index)) {
      const rejected = offered.port === '0';
      if (rejected && offered.mid !== undefined) rejectedMids.add(offered.mid);
      const format = offered.formats[0] ?? '0';
      const described = offered.lines.filter((line) => line.startsWith(`a=rtpmap:${format} `) || line.startsWith(`a=fmtp:${format} `));
      section.lines = [
        `m=${offered.kind} ${rejected ? 0 : 9} ${offered.proto} ${format}`,
        ...section.lines.slice(1).filter((line) => !CARRIES.test(line)),
        ...described,
        'a=inactive',
      ];
      return;
    }
    if (section.port === '0') section.lines[0] = section.lines[0].replace(/^(m=\S+) 0 /, '$1 9 ');
  });
  answer.session = answer.session.map((line) => {
    if (!line.startsWith('a=group:BUNDLE')) return line;
    return ['a=group:BUNDLE', ...line.split(' ').slice(1).filter((mid) => !rejectedMids.has(mid))].join(' ');
  });
  return writeSdp(answer);
}
