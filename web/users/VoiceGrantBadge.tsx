import { Icon } from '../ui/icons/Icon';
import './VoiceGrantBadge.css';

export type VoiceGrant = 'global' | 'group';

/** The colour of each grant: its mark, and the slider of its voice block. */
export const VOICE_GRANT_COLOUR: Record<VoiceGrant, string> = { global: 'var(--accent-color)', group: 'var(--success-color)' };

/** The square mark of a voice grant. */
export function VoiceGrantBadge({ variant, active = true, size = 'md' }: { variant: VoiceGrant; active?: boolean; size?: 'md' | 'lg' }) {
  return (
    <span className="VoiceGrantBadge" data-variant={variant} data-active={active || undefined} data-size={size} style={{ color: active ? VOICE_GRANT_COLOUR[variant] : undefined }}>
      <Icon name={variant === 'global' ? 'attachlink' : 'group'} size={size === 'lg' ? 'xl' : 'md'} />
    </span>
  );
}
