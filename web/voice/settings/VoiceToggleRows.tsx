// The voice settings that are on or off, each a titled row with a switch.
import { SettingToggleRow } from '../../account/SettingToggleRow';

interface ToggleProps {
  enabled: boolean;
  onToggle: (enabled: boolean) => void;
}

const row = (title: string) =>
  function VoiceToggleRow({ enabled, onToggle }: ToggleProps) {
    return <SettingToggleRow title={title} checked={enabled} onChange={onToggle} />;
  };

export const MicrophoneToggleRow = row('Микрофон');
export const SpeakerToggleRow = row('Звук');
export const EchoCancellationToggle = row('Эхоподавление');
export const AgcToggle = row('Автоматическая регулировка усиления (AGC)');

export function DtxToggle({ dtxEnabled, onDtxToggle }: { dtxEnabled: boolean; onDtxToggle: (enabled: boolean) => void }) {
  return <SettingToggleRow title="DTX" checked={dtxEnabled} onChange={onDtxToggle} />;
}
