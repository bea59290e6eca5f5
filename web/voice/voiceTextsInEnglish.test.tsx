import { RoomContext } from '@livekit/components-react';
import { act, cleanup, render, screen } from '@testing-library/react';
import { ConnectionState, Room, RoomEvent } from 'livekit-client';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, expect, test } from 'vitest';
import { useVoicePanelMetaStore } from '../data/stores/useVoicePanelMetaStore';
import { VoiceRoomContext } from '../data/voiceRoom';
import { changeLanguage } from '../platform/i18n/i18n';
import { russianLeftovers } from '../platform/testing/russianLeftovers';
import { CallButton } from './CallButton';
import { VoiceChatHeader } from './ChannelVoiceUsers';
import { ConnectionQuality } from './ConnectionQuality';
import { ParticipantVolumeSlider } from '../users/ParticipantVolumeSlider';
import { VoiceControls } from './VoiceControls';
import { VoiceParticipantRow } from './VoiceParticipantRow';
import { VoiceStatusBar } from './VoiceStatusBar';

afterEach(async () => {
  cleanup();
  useVoicePanelMetaStore.getState().setMeta(null);
  await changeLanguage('ru');
});

const USER = { id: '7', username: 'alice' };

function connectedRoom() {
  const room = new Room();
  room.state = ConnectionState.Connected;
  room.emit(RoomEvent.ConnectionStateChanged, ConnectionState.Connected);
  (room.localParticipant.engine.client as { rtt: number }).rtt = 42;
  return room;
}

// The call shown from another server, so the bar names the call's server too. The root holds
// the main room for the whole page; the test's room stands in for it, there and as the parts' room.
function renderCallPanels(room: Room) {
  useVoicePanelMetaStore.getState().setMeta({ channelId: '20', parentId: '11', serverId: '1', channelName: 'lounge (corner)', serverName: 'Vorn' });
  return render(
    <VoiceRoomContext.Provider value={room}>
      <RoomContext.Provider value={room}>
        <MemoryRouter initialEntries={['/2/50']}>
          <Routes>
            <Route
              path="/:serverId/:channelId"
              element={
                <>
                  <VoiceStatusBar leaveButtonSlot={({ onClick }) => <CallButton active visible onClick={onClick} />} />
                  <CallButton active={false} visible onClick={() => undefined} />
                  <VoiceControls />
                  <ConnectionQuality />
                  <VoiceChatHeader inCall />
                  <ul>
                    <VoiceParticipantRow user={USER} forceMuted isSpeakerEnabled={false} />
                    <VoiceParticipantRow user={USER} locallyMuted />
                    <VoiceParticipantRow user={USER} isMicrophoneEnabled={false} />
                  </ul>
                  <ParticipantVolumeSlider participantId="7" />
                </>
              }
            />
          </Routes>
        </MemoryRouter>
      </RoomContext.Provider>
    </VoiceRoomContext.Provider>,
  );
}

test('the status bar, call buttons, controls and participant rows carry no Russian text in English, and follow a switch back', async () => {
  await changeLanguage('en');
  const { container } = renderCallPanels(connectedRoom());
  expect(russianLeftovers(container)).toEqual([]);
  expect(screen.getByRole('status', { name: 'Voice chat' }).textContent).toMatch(/^In voice chat lounge \(corner\) on server Vorn just you/);
  for (const name of ['Leave call', 'Join call', 'Turn off microphone', 'Turn off sound', 'End call']) expect(screen.getAllByRole('button', { name }).length).toBeGreaterThan(0);
  screen.getByRole('slider', { name: 'Participant volume' });
  for (const title of ['Muted for everyone', 'Muted by you', 'Microphone off', 'Sound off']) screen.getByTitle(title);
  expect(container.querySelector('.ConnectionQuality')?.getAttribute('title')).toBe('Connection latency');

  await act(() => changeLanguage('ru'));
  expect(screen.getByRole('status', { name: 'Голосовой чат' }).textContent).toMatch(/^В голосовом чате lounge \(corner\) на сервере Vorn только ты/);
  screen.getByRole('button', { name: 'Войти в звонок' });
});
