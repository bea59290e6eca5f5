import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { LinkButton } from '../../ui/buttons/LinkButton';
import { Divider } from '../../ui/rows/Divider';
import { isRnnoiseMode, preloadRnnoise } from '../noise/noiseSuppression';
import { MicrophoneDeviceRow, useMicTestProps } from './DeviceRows';
import { MicActivationField } from './MicActivationField';
import { NoiseSuppressionSelect } from './NoiseSuppressionSelect';
import { VadSettings } from './VadSettings';
import { VoiceHotkeyFields } from './VoiceHotkeyFields';
import { VoiceSettingsPanel } from './VoiceSettingsPanel';
import { AgcToggle, DtxToggle, EchoCancellationToggle, MicrophoneToggleRow } from './VoiceToggleRows';
import { MicrophoneVolumeSlider } from './VolumeSliders';
import './VoiceSettings.css';

const store = useUserSettingsStore.getState;

/** Loads the RNNoise module ahead of use whenever that mode is chosen; a failure shows later, where it matters. */
export function usePreloadRnnoise(mode: string): void {
  useEffect(() => {
    if (isRnnoiseMode(mode)) preloadRnnoise().catch(() => undefined);
  }, [mode]);
}

/** The settings dialog's microphone tab. */
export function MicrophoneSettings() {
  const { t } = useTranslation(undefined, { i18n });
  const lk = useUserSettingsStore((state) => state.settings.livekit);
  const status = useUserSettingsStore((state) => state.noiseSuppressionStatus);
  const testProps = useMicTestProps();

  useEffect(() => {
    void store().refreshDevices(true);
  }, []);
  usePreloadRnnoise(lk.microphoneNoiseSuppression);

  return (
    <div className="VoiceSettings">
      <MicrophoneToggleRow enabled={lk.microphoneEnabled} onToggle={(on) => store().setLivekitMicrophoneEnabled(on)} />
      <MicrophoneDeviceRow />
      <MicrophoneVolumeSlider volume={lk.microphoneVolume} onChange={(volume) => store().setLivekitMicrophoneVolume(volume)} />
      <Divider />
      <VoiceSettingsPanel {...testProps} />
      <MicActivationField
        mode={lk.microphoneActivationMode}
        pushToTalkKey={lk.microphonePushToTalkKey}
        onChange={(mode) => store().setLivekitMicrophoneActivationMode(mode)}
        onPushToTalkKeyChange={(key) => store().setLivekitMicrophonePushToTalkKey(key)}
      />
      <Divider />
      <VoiceHotkeyFields
        globalVoiceHotkey={lk.globalVoiceHotkey}
        groupVoiceHotkey={lk.groupVoiceHotkey}
        pushToTalkKey={lk.microphonePushToTalkKey}
        onGlobalChange={(key) => store().setGlobalVoiceHotkey(key)}
        onGroupChange={(key) => store().setGroupVoiceHotkey(key)}
      />
      <Divider />
      <VadSettings
        vadEnabled={lk.microphoneVadEnabled}
        onVadToggle={(on) => store().setLivekitMicrophoneVadEnabled(on)}
        threshold={lk.microphoneThreshold}
        onThresholdChange={(threshold) => store().setLivekitMicrophoneThreshold(threshold)}
      />
      <NoiseSuppressionSelect mode={lk.microphoneNoiseSuppression} status={status} onChange={(mode) => store().setLivekitMicrophoneNoiseSuppression(mode)} />
      <EchoCancellationToggle enabled={lk.microphoneEchoCancellation} onToggle={(on) => store().setLivekitMicrophoneEchoCancellation(on)} />
      <DtxToggle dtxEnabled={lk.microphoneCodecDtx} onDtxToggle={(on) => store().setLivekitMicrophoneCodecDtx(on)} />
      <AgcToggle enabled={lk.microphoneAgc} onToggle={(on) => store().setLivekitMicrophoneAgc(on)} />
      <Divider />
      <LinkButton variant="underline" onClick={() => store().resetMicrophoneSettings()}>
        {t('voiceSettings.resetMicrophone')}
      </LinkButton>
    </div>
  );
}
