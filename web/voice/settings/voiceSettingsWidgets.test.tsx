import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, test, vi } from 'vitest';
import { SettingsModalOptions } from '../../account/settingsModalOptions';
import { changeLanguage } from '../../platform/i18n/i18n';
import { russianLeftovers } from '../../platform/testing/russianLeftovers';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { SpeakerDeviceSelect } from './DeviceSelects';
import { deviceOptions } from './deviceOptions';
import { NoiseSuppressionSelect } from './NoiseSuppressionSelect';
import { MicrophoneSettings } from './MicrophoneSettings';
import { formatRecordingTime, playedBars } from './recordingTime';
import { SoundCheckStep } from './SoundCheckStep';
import { SpeakerSettings } from './SpeakerSettings';
import { VadSettings } from './VadSettings';
import { VoiceHotkeyFields } from './VoiceHotkeyFields';

afterEach(cleanup);

const device = (deviceId: string, label = '') => ({ deviceId, label });

describe('device options', () => {
  test('the default first, then each device by its label, unlabelled ones numbered from 1', () => {
    const options = deviceOptions([device('default', 'Default'), device('a'), device('b', 'USB headset'), device('c')], 'Системное по умолчанию', (n) => `Микрофон ${n}`);
    expect(options.map((option) => [option.value, option.label])).toEqual([
      ['default', 'Системное по умолчанию'],
      ['a', 'Микрофон 1'],
      ['b', 'USB headset'],
      ['c', 'Микрофон 3'],
    ]);
  });

  test('without output choice the speaker select explains instead', () => {
    render(<SpeakerDeviceSelect outputDeviceId="default" devices={[]} sinkIdSupported={false} onChange={() => undefined} />);
    expect(screen.getByText('Выбор устройства вывода')).toBeTruthy();
    expect(screen.getByText('Выбор устройства вывода не поддерживается в этом браузере')).toBeTruthy();
    expect(screen.queryByRole('button')).toBeNull();
  });
});

describe('recording test texts', () => {
  test.each([
    [0, '0:00'],
    [9.9, '0:09'],
    [75, '1:15'],
    [Infinity, '0:00'],
  ])('%s s reads %s', (seconds, text) => {
    expect(formatRecordingTime(seconds)).toBe(text);
  });

  test.each([
    [0, 4, 100, 0],
    [1, 4, 100, 25],
    [4, 4, 100, 100],
    [1, 0, 100, 0],
  ])('position %s of %s s lights %s of %s bars', (position, duration, bars, lit) => {
    expect(playedBars(position, duration, bars)).toBe(lit);
  });
});

describe('voice-activity settings', () => {
  test('the default threshold reads 40 %, and 100 % saves threshold 0', () => {
    const change = vi.fn();
    render(<VadSettings vadEnabled onVadToggle={() => undefined} threshold={0.6} onThresholdChange={change} />);
    expect(screen.getByLabelText('Чувствительность VAD: 40%')).toBeTruthy();
    fireEvent.change(screen.getByLabelText('Чувствительность VAD: 40%'), { target: { value: '100' } });
    expect(change).toHaveBeenCalledWith(0);
  });

  test('switched off, no sensitivity', () => {
    render(<VadSettings vadEnabled={false} onVadToggle={() => undefined} threshold={0.6} onThresholdChange={() => undefined} />);
    expect(screen.getByText('Выключено — микрофон активен постоянно')).toBeTruthy();
    expect(document.getElementById('vad-threshold')).toBeNull();
  });
});

describe('voice hotkeys', () => {
  test('a key in use is refused with the error and not saved; another key or clearing is saved and clears it', () => {
    const group = vi.fn();
    render(<VoiceHotkeyFields globalVoiceHotkey="KeyG" groupVoiceHotkey="" pushToTalkKey="KeyV" onGlobalChange={() => undefined} onGroupChange={group} />);
    const field = screen.getAllByRole('textbox')[1];
    const press = (code: string, key = code) => {
      fireEvent.focus(field);
      fireEvent.keyDown(field, { code, key });
    };
    press('KeyV');
    expect(screen.getByText('Эта клавиша уже используется. Выберите другую.')).toBeTruthy();
    press('KeyG');
    expect(group).not.toHaveBeenCalled();
    press('KeyB');
    expect(group).toHaveBeenCalledWith('KeyB');
    expect(screen.queryByText('Эта клавиша уже используется. Выберите другую.')).toBeNull();
    press('Escape');
    expect(group).toHaveBeenLastCalledWith('');
  });
});

describe('noise-suppression status', () => {
  test.each([
    ['loading', 'status', 'Загрузка модели…'],
    ['error', 'alert', 'Модель не загрузилась — шумоподавление выключено'],
  ] as const)('%s shows its line', (status, role, text) => {
    render(<NoiseSuppressionSelect mode="rnnoise" status={status} onChange={() => undefined} />);
    expect(screen.getByRole(role).textContent).toBe(text);
  });

  test.each(['idle', 'ready', undefined] as const)('%s shows none', (status) => {
    render(<NoiseSuppressionSelect mode="rnnoise" status={status} onChange={() => undefined} />);
    expect(screen.queryByRole('status')).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
  });
});

describe('in English', () => {
  afterEach(() => changeLanguage('ru'));

  test('the microphone and speaker tabs and the sound check carry no Russian text', async () => {
    await changeLanguage('en');
    const store = useUserSettingsStore.getState();
    store.setLivekitMicrophoneActivationMode('push-to-talk');
    store.setLivekitMicrophoneNoiseSuppression('off');

    const { container } = render(
      <>
        <MicrophoneSettings />
        <SpeakerSettings />
        <SoundCheckStep />
      </>,
    );
    fireEvent.click(screen.getByText('Advanced settings'));
    expect(russianLeftovers(container)).toEqual([]);
    for (const label of ['Microphone activation', 'Activation key', 'Group Voice activation key', 'Reset participant volumes', 'Reset all microphone settings']) {
      expect(screen.getAllByText(label).length).toBeGreaterThan(0);
    }
    store.resetMicrophoneSettings();
  });

  test('the dialog title and tab labels follow a language change while the dialog is open', async () => {
    const options = SettingsModalOptions();
    const labels = () => screen.getAllByTestId('label').map((node) => node.textContent);
    const { container } = render(
      <>
        <h1>{options.title}</h1>
        {options.tabs.map((tab) => (
          <span key={tab.id} data-testid="label">
            {tab.label}
          </span>
        ))}
      </>,
    );
    expect(labels()).toEqual(['Профиль', 'Интерфейс', 'Микрофон', 'Динамик', 'Уведомления', 'Устройства']);
    await act(() => changeLanguage('en'));
    expect(screen.getByRole('heading').textContent).toBe('General settings');
    expect(labels()).toEqual(['Profile', 'Interface', 'Microphone', 'Speaker', 'Notifications', 'Devices']);
    expect(russianLeftovers(container)).toEqual([]);
  });
});
