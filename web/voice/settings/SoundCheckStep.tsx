import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { useUserSettingsStore } from '../../platform/settings/useUserSettingsStore';
import { LinkButton } from '../../ui/buttons/LinkButton';
import { Collapsible } from '../../ui/collapsible/Collapsible';
import { Divider } from '../../ui/rows/Divider';
import { MicrophoneDeviceRow, SpeakerDeviceRow } from './DeviceRows';
import { MicActivationField } from './MicActivationField';
import { usePreloadRnnoise } from './MicrophoneSettings';
import { NoiseSuppressionSelect } from './NoiseSuppressionSelect';
import { VadSettings } from './VadSettings';
import { AgcToggle, DtxToggle, EchoCancellationToggle } from './VoiceToggleRows';
import './VoiceSettings.css';

const store = useUserSettingsStore.getState;

/** The registration's sound check: the microphone and its test, the output and its test, activation, and the rest folded away. */
export function SoundCheckStep() {
  const { t } = useTranslation(undefined, { i18n });
  const lk = useUserSettingsStore((state) => state.settings.livekit);

  useEffect(() => {
    void store().refreshDevices(true);
  }, []);
  usePreloadRnnoise(lk.microphoneNoiseSuppression);

  return (
    <div className="VoiceSettings" data-testid="sound-check">
      <MicrophoneDeviceRow />
      <SpeakerDeviceRow />
      <MicActivationField
        mode={lk.microphoneActivationMode}
        pushToTalkKey={lk.microphonePushToTalkKey}
        onChange={(mode) => store().setLivekitMicrophoneActivationMode(mode)}
        onPushToTalkKeyChange={(key) => store().setLivekitMicrophonePushToTalkKey(key)}
      />
      <Collapsible header={t('voiceSettings.advanced')} defaultOpen={false}>
        <div className="VoiceSettings">
          <NoiseSuppressionSelect mode={lk.microphoneNoiseSuppression} onChange={(mode) => store().setLivekitMicrophoneNoiseSuppression(mode)} />
          <VadSettings
            vadEnabled={lk.microphoneVadEnabled}
            onVadToggle={(on) => store().setLivekitMicrophoneVadEnabled(on)}
            threshold={lk.microphoneThreshold}
            onThresholdChange={(threshold) => store().setLivekitMicrophoneThreshold(threshold)}
          />
          <EchoCancellationToggle enabled={lk.microphoneEchoCancellation} onToggle={(on) => store().setLivekitMicrophoneEchoCancellation(on)} />
          <DtxToggle dtxEnabled={lk.microphoneCodecDtx} onDtxToggle={(on) => store().setLivekitMicrophoneCodecDtx(on)} />
          <AgcToggle enabled={lk.microphoneAgc} onToggle={(on) => store().setLivekitMicrophoneAgc(on)} />
          <Divider />
          <LinkButton variant="underline" onClick={() => store().resetMicrophoneSettings()}>
            {t('voiceSettings.resetAllMicrophone')}
          </LinkButton>
        </div>
      </Collapsible>
    </div>
  );
}
