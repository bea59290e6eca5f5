import { describe, expect, test } from 'vitest';
import { isRelayParticipant, relaySourceIdentity } from './relayParticipants';
import { groupVoiceTrackVolume, mainRoomTrackVolume, type VolumeSettings } from './trackVolume';

const base: VolumeSettings = {
  speakerEnabled: true,
  speakerVolume: 100,
  participantVolumes: {},
  participantMuted: {},
  globalVoiceVolume: {},
  groupVoiceVolume: {},
};
const relayOf = (source: string) => ({ identity: 'relay-9', metadata: JSON.stringify({ relay_origin: true, source_identity: source }) });
const U = { identity: 'u' };

describe('the volume of a remote voice', () => {
  test.each([
    ['defaults play at full volume', {}, U, 1],
    ['speaker 50, factor 2 hits the cap', { speakerVolume: 50, participantVolumes: { u: 2 } }, U, 1],
    ['speaker 50, factor 1', { speakerVolume: 50, participantVolumes: { u: 1 } }, U, 0.5],
    ['a locally muted person is silent', { participantMuted: { u: true } }, U, 0],
    ['speaker off silences everyone', { speakerEnabled: false }, U, 0],
    ['a relay plays at the global voice volume times its source’s factor, ignoring the speaker volume', { speakerVolume: 10, globalVoiceVolume: { s: 50 }, participantVolumes: { u: 1.5 } }, relayOf('u'), 0.75],
    ['a relay of a muted person is silent', { participantMuted: { u: true } }, relayOf('u'), 0],
    ['a relay is silenced by the speaker switch', { speakerEnabled: false }, relayOf('u'), 0],
    ['a relay without a source plays at the global voice volume', { globalVoiceVolume: { s: 40 } }, { identity: 'relay-1' }, 0.4],
  ])('%s', (_name, settings, participant, volume) => {
    expect(mainRoomTrackVolume({ ...base, ...settings }, 's', participant)).toBeCloseTo(volume);
  });

  test.each([
    ['group voice plays at its server volume, ignoring the speaker volume', { speakerVolume: 10, groupVoiceVolume: { s: 60 } }, 0.6],
    ['group voice follows the personal factor and mute', { participantVolumes: { u: 0.5 } }, 0.5],
    ['a person muted locally is muted in group voice too', { participantMuted: { u: true } }, 0],
    ['speaker off silences group voice', { speakerEnabled: false }, 0],
  ])('%s', (_name, settings, volume) => {
    expect(groupVoiceTrackVolume({ ...base, ...settings }, 's', 'u')).toBeCloseTo(volume);
  });

  test.each([
    [{ identity: 'relay-1' }, true, undefined],
    [{ identity: 'x', metadata: '{"relay_origin":true,"source_identity":"u"}' }, true, 'u'],
    [{ identity: 'x', metadata: 'not json' }, false, undefined],
    [{ identity: 'x', metadata: '{"relay_origin":"true"}' }, false, undefined],
    [{ identity: 'relay-2', metadata: '{"source_identity":""}' }, true, undefined],
  ])('%j: relay %s, source %s', (participant, relay, source) => {
    expect([isRelayParticipant(participant), relaySourceIdentity(participant)]).toEqual([relay, source]);
  });
});
