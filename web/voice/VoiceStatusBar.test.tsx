import { RoomContext } from '@livekit/components-react';
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { ConnectionState, Room, RoomEvent } from 'livekit-client';
import { MemoryRouter } from 'react-router';
import { afterEach, expect, test, vi } from 'vitest';
import { getGroupVoiceRoom } from './groupVoiceRoom';
import { VoiceStatusBar } from './VoiceStatusBar';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function connected(room: Room): Room {
  room.state = ConnectionState.Connected;
  room.emit(RoomEvent.ConnectionStateChanged, ConnectionState.Connected);
  return room;
}

test('the bar’s leave button leaves group voice together with the call', async () => {
  const main = connected(new Room());
  const group = connected(getGroupVoiceRoom());
  const left: string[] = [];
  vi.spyOn(main, 'disconnect').mockImplementation(async () => void left.push('main'));
  vi.spyOn(group, 'disconnect').mockImplementation(async () => {
    left.push('group');
    group.state = ConnectionState.Disconnected;
  });
  render(
    <RoomContext.Provider value={main}>
      <MemoryRouter>
        <VoiceStatusBar leaveButtonSlot={({ onClick }) => <button onClick={onClick}>leave</button>} />
      </MemoryRouter>
    </RoomContext.Provider>,
  );
  fireEvent.click(screen.getByRole('button', { name: 'leave' }));
  await waitFor(() => expect(left).toEqual(['main', 'group']));
});
