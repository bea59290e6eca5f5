import { joinClasses } from '../buttons/Button';
import { Icon } from '../icons/Icon';
import { volumeIconName } from './volumeIconName';
import './VolumeSlider.css';

export interface VolumeSliderProps {
  /** 0..1. */
  value: number;
  onChange: (value: number) => void;
  accentColor?: string;
  ariaLabel?: string;
  className?: string;
  showIcon?: boolean;
  showPercent?: boolean;
  onIconClick?: () => void;
  iconAriaLabel?: string;
  /** Changes only the icon; the slider keeps showing the value. */
  muted?: boolean;
}

/** The voice volume slider with its speaker icon and percent text. */
export function VolumeSlider({
  value,
  onChange,
  accentColor,
  ariaLabel,
  className,
  showIcon = true,
  showPercent = true,
  onIconClick,
  iconAriaLabel,
  muted = false,
}: VolumeSliderProps) {
  const volume = Math.min(1, Math.max(0, value));
  const percent = Math.round(volume * 100);
  const icon = <Icon name={volumeIconName(muted ? 0 : volume)} size="md" />;
  const style = {
    '--range-percent': `${volume * 100}%`,
    ...(accentColor ? { '--range-fill': accentColor, '--range-thumb': accentColor, '--volume-icon': accentColor } : {}),
  } as React.CSSProperties;
  return (
    <div className={joinClasses('VolumeSlider', className)} style={style} data-muted={muted || undefined}>
      {showIcon &&
        (onIconClick ? (
          <button type="button" className="VolumeSlider-icon" aria-label={iconAriaLabel} onClick={onIconClick}>
            {icon}
          </button>
        ) : (
          <span className="VolumeSlider-icon">{icon}</span>
        ))}
      <input
        className="VolumeSlider-range"
        type="range"
        min={0}
        max={1}
        step={0.05}
        value={volume}
        aria-label={ariaLabel}
        onChange={(event) => onChange(Number(event.target.value))}
      />
      {showPercent && <span className="VolumeSlider-percent">{percent}%</span>}
    </div>
  );
}
