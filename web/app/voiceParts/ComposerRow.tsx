import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import { useVoiceChunkFailed } from '../boot/voiceChunk';
import type { VoiceParts } from './voiceParts';
import './composerRow.css';

/**
 * The composer's row: without the voice code, the composer alone, and a word on what is missing
 * once the code failed to load (while it loads, nothing is missing yet).
 */
export function ComposerRow({ voice, children }: { voice: VoiceParts | null; children: ReactNode }) {
  const { t } = useTranslation(undefined, { i18n });
  const voiceFailed = useVoiceChunkFailed();
  if (voice) return <voice.ComposerBar>{children}</voice.ComposerBar>;
  return (
    <div className="ComposerRow" data-testid="composer-bar">
      <div className="ComposerRow-composer">{children}</div>
      {voiceFailed && (
        <p className="ComposerRow-voiceMissing" role="status">
          {t('voice.unavailable')}
        </p>
      )}
    </div>
  );
}
