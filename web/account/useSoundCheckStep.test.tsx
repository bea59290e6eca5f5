import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { DEFAULT_USER_SETTINGS } from '../platform/settings/userSettingsSchema';
import { Stepper } from '../ui/stepper/Stepper';
import { useSoundCheckStep } from './useSoundCheckStep';

function SoundCheckOnly({ onFinish }: { onFinish: () => void }) {
  return <Stepper steps={[useSoundCheckStep()]} onFinish={onFinish} />;
}

const livekit = () => useUserSettingsStore.getState().settings.livekit;

function changeEverything() {
  const settings = useUserSettingsStore.getState();
  settings.setLivekitMicrophoneVolume(150);
  settings.setLivekitMicrophoneActivationMode('push-to-talk');
  settings.setLivekitSpeakerVolume(30);
  settings.setGroupVoiceHotkey('KeyG');
}

afterEach(() => {
  cleanup();
  useUserSettingsStore.getState().reset();
});

describe('the sound check step', () => {
  it('skipping puts the microphone and speaker settings back, keeping the voice hotkeys', async () => {
    const finish = vi.fn();
    changeEverything();
    render(<SoundCheckOnly onFinish={finish} />);
    expect(screen.getByRole('heading').textContent).toBe('Проверка звука');
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Пропустить' })));
    const { microphoneVolume, microphoneActivationMode, speakerVolume, groupVoiceHotkey } = livekit();
    expect({ microphoneVolume, microphoneActivationMode, speakerVolume, groupVoiceHotkey }).toEqual({
      microphoneVolume: DEFAULT_USER_SETTINGS.livekit.microphoneVolume,
      microphoneActivationMode: 'voice',
      speakerVolume: DEFAULT_USER_SETTINGS.livekit.speakerVolume,
      groupVoiceHotkey: 'KeyG',
    });
    expect(finish).toHaveBeenCalledOnce();
  });

  it('next keeps them; the advanced settings start closed', async () => {
    changeEverything();
    render(<SoundCheckOnly onFinish={() => undefined} />);
    expect(screen.getByRole('button', { name: 'Расширенные настройки' }).getAttribute('aria-expanded')).toBe('false');
    await act(async () => fireEvent.click(screen.getByRole('button', { name: 'Далее' })));
    expect([livekit().microphoneVolume, livekit().speakerVolume]).toEqual([150, 30]);
  });
});
