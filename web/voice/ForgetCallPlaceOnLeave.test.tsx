import { RoomContext } from '@livekit/components-react';
import { act, cleanup, render } from '@testing-library/react';
import { ConnectionState, Room, RoomEvent } from 'livekit-client';
import { afterEach, expect, test } from 'vitest';
import { useVoicePanelMetaStore } from '../data/stores/useVoicePanelMetaStore';
import { ForgetCallPlaceOnLeave } from './ForgetCallPlaceOnLeave';

const META = { channelId: '20', parentId: '11', serverId: '1', channelName: 'lounge (corner)', serverName: 'Vorn' };

afterEach(() => {
  cleanup();
  useVoicePanelMetaStore.getState().setMeta(null);
});

function become(room: Room, state: ConnectionState) {
  act(() => {
    room.state = state;
    room.emit(RoomEvent.ConnectionStateChanged, state);
  });
}

test('the remembered call place lasts through the call and goes when the room disconnects', () => {
  const room = new Room();
  become(room, ConnectionState.Connected);
  render(
    <RoomContext.Provider value={room}>
      <ForgetCallPlaceOnLeave />
    </RoomContext.Provider>,
  );
  act(() => useVoicePanelMetaStore.getState().setMeta(META));
  become(room, ConnectionState.Reconnecting);
  expect(useVoicePanelMetaStore.getState().meta).toEqual(META);
  become(room, ConnectionState.Disconnected);
  expect(useVoicePanelMetaStore.getState().meta).toBeNull();
});
