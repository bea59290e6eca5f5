// The voice settings that are on or off, each a titled row with a switch.
import { useTranslation } from 'react-i18next';
import { SettingToggleRow } from '../../ui/rows/SettingToggleRow';
import { i18n } from '../../platform/i18n/i18n';

interface ToggleProps {
  enabled: boolean;
  onToggle: (enabled: boolean) => void;
}

const row = (titleKey: TitleKey) =>
  function VoiceToggleRow({ enabled, onToggle }: ToggleProps) {
    const { t } = useTranslation(undefined, { i18n });
    return <SettingToggleRow title={t(titleKey)} checked={enabled} onChange={onToggle} />;
  };
type TitleKey = `voiceSettings.${'microphone' | 'sound' | 'echoCancellation' | 'agc' | 'dtx'}`;

export const MicrophoneToggleRow = row('voiceSettings.microphone');
export const SpeakerToggleRow = row('voiceSettings.sound');
export const EchoCancellationToggle = row('voiceSettings.echoCancellation');
export const AgcToggle = row('voiceSettings.agc');
const DtxRow = row('voiceSettings.dtx');

export function DtxToggle({ dtxEnabled, onDtxToggle }: { dtxEnabled: boolean; onDtxToggle: (enabled: boolean) => void }) {
  return <DtxRow enabled={dtxEnabled} onToggle={onDtxToggle} />;
}
