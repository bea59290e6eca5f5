import {
  AddTrackRequest,
  LeaveRequest,
  MuteTrackRequest,
  Ping,
  SessionDescription,
  SignalRequest,
  SignalResponse,
  TrackSource,
  TrackType,
  UpdateParticipantMetadata,
} from '@livekit/protocol';
import { MediaStream, MediaStreamTrack, RTCPeerConnection, RtpHeader, RtpPacket } from 'werift';
import WebSocket from 'ws';
import { serverPeerConfig } from '../../src/media/peerConfig';

type Reply = NonNullable<SignalResponse['message']>;
type ReplyOf<C> = Extract<Reply, { case: C }>['value'];
type Request = NonNullable<SignalRequest['message']>;

// A full ICE agent otherwise configured as the server: loopback only, no STUN server, Opus.
const clientPeer = () => new RTCPeerConnection({ ...serverPeerConfig(), iceLite: false });

/**
 * A scripted signalling client: the requests the voice SDK sends, over the real protocol, with
 * werift peers in place of the browser's. Keeps every response it got.
 */
export class SignalClient {
  readonly received: Reply[] = [];
  readonly publisher = clientPeer();
  readonly subscriber = clientPeer();
  /** Packets that arrived on the subscriber connection, by the stream id of their track. */
  readonly heard = new Map<string, RtpPacket[]>();
  private waiters: Array<() => void> = [];
  private offerId = 0;
  // Offers are answered one after another, as a browser does.
  private offers = Promise.resolve();
  closed: { code: number } | undefined;
  /** Answers the server's offers with id 0, as some SDKs do, instead of the offer's id. */
  answersWithoutId = false;

  private constructor(readonly ws: WebSocket) {
    ws.on('message', (data) => {
      const message = SignalResponse.fromBinary(new Uint8Array(data as Buffer)).message;
      if (!message.case) return;
      this.received.push(message);
      if (message.case === 'offer') {
        const offer = message.value;
        this.offers = this.offers.then(() => this.answerOffer(offer)).catch(() => undefined);
      }
      if (message.case === 'answer') this.publisher.setRemoteDescription({ type: 'answer', sdp: message.value.sdp }).catch(() => undefined);
      this.wake();
    });
    ws.on('close', (code) => {
      this.closed = { code };
      this.wake();
    });
    // A renegotiation announces the tracks again: each is counted once.
    const counted = new WeakSet<MediaStreamTrack>();
    this.subscriber.ontrack = ({ track, streams }) => {
      if (counted.has(track)) return;
      counted.add(track);
      const id = streams[0]?.id ?? track.id ?? '';
      const list = this.heard.get(id) ?? [];
      this.heard.set(id, list);
      track.onReceiveRtp.subscribe((packet) => {
        list.push(packet);
        this.wake();
      });
    };
  }

  static connect(mediaUrl: string, token: string, query = ''): Promise<SignalClient> {
    const ws = new WebSocket(`${mediaUrl}/rtc?access_token=${encodeURIComponent(token)}&auto_subscribe=1${query}`);
    return new Promise((resolve, reject) => {
      ws.once('open', () => resolve(new SignalClient(ws)));
      ws.once('unexpected-response', (_req, res) => reject(new Error(`refused: ${res.statusCode}`)));
      ws.once('error', reject);
    });
  }

  send(message: Request): void {
    this.ws.send(new SignalRequest({ message }).toBinary());
  }

  /** Waits until the predicate holds over what arrived. */
  async until<T>(what: string, check: () => T | undefined | false, timeoutMs = 15_000): Promise<T> {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = check();
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await new Promise<void>((resolve) => {
        const timer = setTimeout(resolve, 100);
        this.waiters.push(() => {
          clearTimeout(timer);
          resolve();
        });
      });
    }
  }

  /** The latest response of a kind. */
  last<C extends Reply['case']>(kind: C): ReplyOf<C> | undefined {
    const found = [...this.received].reverse().find((message) => message.case === kind) as { value: ReplyOf<C> } | undefined;
    return found?.value;
  }

  count(kind: Reply['case']): number {
    return this.received.filter((message) => message.case === kind).length;
  }

  async join() {
    return this.until('join', () => this.last('join'));
  }

  /** Publishes a microphone track the way the SDK does: addTrack, then an offer carrying it. Answers its sender track. */
  async publishMicrophone(): Promise<{ track: MediaStreamTrack; sid: string }> {
    const track = new MediaStreamTrack({ kind: 'audio' });
    this.publisher.createDataChannel('_reliable');
    // As the SDK does, the track goes in a stream, so the offer names it in `a=msid`.
    const transceiver = this.publisher.addTransceiver(track, { direction: 'sendonly', streams: [new MediaStream({ id: 'microphone' })] });
    const cid = transceiver.sender.trackId;
    this.send({ case: 'addTrack', value: new AddTrackRequest({ cid, name: 'microphone', type: TrackType.AUDIO, source: TrackSource.MICROPHONE }) });
    const published = await this.until('trackPublished', () => this.received.find((m) => m.case === 'trackPublished' && m.value.cid === cid));
    await this.offerPublisher();
    await this.until('publisher connected', () => this.publisher.connectionState === 'connected');
    return { track, sid: (published.value as { track?: { sid: string } }).track!.sid };
  }

  /** Offers the publisher connection as it is, and waits for the answer to be applied. */
  async offerPublisher(): Promise<void> {
    const answers = this.received.filter((m) => m.case === 'answer').length;
    const offer = await this.publisher.createOffer();
    await this.publisher.setLocalDescription(offer);
    this.offerId += 1;
    this.send({ case: 'offer', value: new SessionDescription({ type: 'offer', sdp: this.publisher.localDescription!.sdp, id: this.offerId }) });
    await this.until('the answer', () => this.received.filter((m) => m.case === 'answer').length > answers && this.publisher.signalingState === 'stable');
  }

  mute(sid: string, muted: boolean): void {
    this.send({ case: 'mute', value: new MuteTrackRequest({ sid, muted }) });
  }

  setAttributes(attributes: Record<string, string>, requestId: number): void {
    this.send({ case: 'updateMetadata', value: new UpdateParticipantMetadata({ attributes, requestId }) });
  }

  ping(): void {
    this.send({ case: 'pingReq', value: new Ping({ timestamp: 1234n }) });
  }

  leave(): void {
    this.send({ case: 'leave', value: new LeaveRequest({}) });
  }

  /** Leaves as the SDK does on disconnect, then closes everything. */
  async close(): Promise<void> {
    if (this.ws.readyState === WebSocket.OPEN) this.leave();
    this.ws.close();
    await Promise.all([this.publisher.close(), this.subscriber.close()]);
  }

  private async answerOffer(offer: SessionDescription): Promise<void> {
    await this.subscriber.setRemoteDescription({ type: 'offer', sdp: offer.sdp });
    const answer = await this.subscriber.createAnswer();
    await this.subscriber.setLocalDescription(answer);
    this.send({ case: 'answer', value: new SessionDescription({ type: 'answer', sdp: this.subscriber.localDescription!.sdp, id: this.answersWithoutId ? 0 : offer.id }) });
  }

  private wake(): void {
    const waiters = this.waiters;
    this.waiters = [];
    for (const wake of waiters) wake();
  }
}

let sequence = 0;

/** An Opus-like packet (werift's sender cannot carry a header extension of the caller's, so no audio level). */
export function audioPacket(ssrc: number): RtpPacket {
  sequence += 1;
  const header = new RtpHeader({
    payloadType: 111,
    sequenceNumber: sequence & 0xffff,
    timestamp: sequence * 960,
    ssrc,
    marker: false,
    extensions: [],
  });
  return new RtpPacket(header, Buffer.from([0xf8, 0xff, 0xfe, sequence & 0xff]));
}
