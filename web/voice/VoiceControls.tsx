import { useConnectionState } from '@livekit/components-react';
import { useVoiceRoomContext } from './useVoiceRoomContext';
import { ConnectionState } from 'livekit-client';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../platform/i18n/i18n';
import { useUserSettingsStore } from '../platform/settings/useUserSettingsStore';
import { ToggleIconButton } from '../ui/buttons/ToggleIconButton';
import { leaveVoice } from './leaveVoice';
import './voiceControls.css';

/** Microphone and speaker switches (in a call or not) and, in a call, the hang-up. */
export function VoiceControls() {
  const { t } = useTranslation(undefined, { i18n });
  const room = useVoiceRoomContext();
  const connected = useConnectionState(room) === ConnectionState.Connected;
  const microphoneEnabled = useUserSettingsStore((s) => s.settings.livekit.microphoneEnabled);
  const speakerEnabled = useUserSettingsStore((s) => s.settings.livekit.speakerEnabled);
  const settings = useUserSettingsStore.getState;

  return (
    <div className="VoiceControls" data-connected={connected || undefined}>
      <ToggleIconButton
        iconName={microphoneEnabled ? 'mic' : 'mute'}
        className={microphoneEnabled ? undefined : 'active'}
        aria-label={microphoneEnabled ? t('voice.microphoneOff') : t('voice.microphoneOn')}
        aria-pressed={!microphoneEnabled}
        onClick={() => settings().setLivekitMicrophoneEnabled(!microphoneEnabled)}
      />
      <ToggleIconButton
        iconName={speakerEnabled ? 'speaker' : 'speakeroff'}
        className={speakerEnabled ? undefined : 'active'}
        aria-label={speakerEnabled ? t('voice.soundOff') : t('voice.soundOn')}
        aria-pressed={!speakerEnabled}
        onClick={() => settings().setLivekitSpeakerEnabled(!speakerEnabled)}
      />
      <ToggleIconButton
        iconName="callend"
        className="active"
        aria-label={t('voice.hangUp')}
        tabIndex={connected ? undefined : -1}
        aria-hidden={connected ? undefined : true}
        onClick={() => void leaveVoice(room).catch((error: unknown) => console.error('failed to leave livekit room', error))}
      />
    </div>
  );
}

/**
 * The bottom bar of a conversation page: the composer beside the voice controls; on a narrow
 * window the controls go above it at the end. The controls stay at the end while no composer shows.
 */
export function ComposerBar({ children }: { children?: ReactNode }) {
  return (
    <div className="ComposerBar" data-testid="composer-bar">
      <div className="ComposerBar-composer">{children}</div>
      <VoiceControls />
    </div>
  );
}
