import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { useChannelsStore } from '../data/stores/useChannelsStore';
import { changeLanguage } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { ParticipantContextMenu } from './ParticipantContextMenu';
import { useVoiceMoveSupportStore } from './voiceMoveSupport';

const openMenu = (props: { channelId?: string; serverId?: string; variant?: 'full' | 'sound-only' }) => {
  render(
    <MemoryRouter>
      <ParticipantContextMenu user={{ id: 'U' }} serverId="S" {...props} trigger={(trigger) => <div {...trigger}>Bob</div>} />
    </MemoryRouter>,
  );
  fireEvent.contextMenu(screen.getByText('Bob'));
};
const items = () => screen.getAllByRole('menuitem').map((item) => [item.textContent, item.getAttribute('aria-disabled')]);

beforeEach(async () => {
  await changeLanguage('ru');
  useVoiceMoveSupportStore.setState({ unsupported: false });
  useChannelsStore.getState().replaceAll([
    { id: '1', name: 'general', server_id: 'S', children: [{ id: '11', name: 'lounge', server_id: 'S', type: 1 }] },
    { id: '2', name: 'news', server_id: 'S', type: 4 },
  ]);
});
afterEach(cleanup);

describe('ParticipantContextMenu', () => {
  it('lists the move places with rooms under their channel and the current one disabled', () => {
    openMenu({ channelId: '11' });
    fireEvent.click(screen.getByText('Переместить'));
    expect(items()).toEqual([
      ['Отправить сообщение', 'false'],
      ['Выключить звук', 'false'],
      ['Заглушить для всех', 'false'],
      ['Переместить', 'false'],
      ['general', 'false'],
      ['— lounge (уже здесь)', 'true'],
      ['Забанить', 'false'],
    ]);
  });

  it('disables the move with no place but the current one, and drops it once the server cannot move', () => {
    useChannelsStore.getState().replaceAll([{ id: '1', name: 'general', server_id: 'S' }]);
    openMenu({ channelId: '1' });
    expect(items()).toContainEqual(['Переместить', 'true']);
    cleanup();
    useVoiceMoveSupportStore.setState({ unsupported: true });
    openMenu({ channelId: '1' });
    expect(items().map(([text]) => text)).toEqual(['Отправить сообщение', 'Выключить звук', 'Заглушить для всех', 'Забанить']);
  });

  it('offers the local mute and the volume alone in a sound-only block', () => {
    openMenu({ serverId: undefined, variant: 'sound-only' });
    expect(items().map(([text]) => text)).toEqual(['Выключить звук']);
    expect(screen.getByRole('slider', { name: 'Громкость участника' })).toBeTruthy();
  });

  it('sets the volume of this person alone from the slider', () => {
    openMenu({});
    fireEvent.change(screen.getByRole('slider', { name: 'Громкость участника' }), { target: { value: '0.25' } });
    expect(useUserSettingsStore.getState().settings.livekit.participantVolumes).toEqual({ U: expect.any(Number) });
    expect(useUserSettingsStore.getState().settings.livekit.participantVolumes.U).toBeLessThan(1);
  });
});
