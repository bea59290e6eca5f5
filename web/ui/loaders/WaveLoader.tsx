import { useId } from 'react';
import { WAVE_PATHS } from '../../assets/wavePaths';
import { waveMaskIds } from './waveMaskIds';
import { joinClasses } from '../buttons/Button';
import './WaveLoader.css';

// The drawing the curves live in.
const WAVE_VIEW_WIDTH = 96;
const WAVE_VIEW_HEIGHT = 24;

interface FadeStop {
  offset: string;
  visible: boolean;
}

const AXIS_FADE: FadeStop[] = [
  { offset: '0%', visible: false },
  { offset: '10%', visible: false },
  { offset: '20%', visible: true },
  { offset: '80%', visible: true },
  { offset: '90%', visible: false },
  { offset: '100%', visible: false },
];

const WAVE_FADE: FadeStop[] = [
  { offset: '0%', visible: false },
  { offset: '17.5%', visible: false },
  { offset: '27.5%', visible: true },
  { offset: '72.5%', visible: true },
  { offset: '82.5%', visible: false },
  { offset: '100%', visible: false },
];

function FadeMask({ gradientId, maskId, stops }: { gradientId: string; maskId: string; stops: FadeStop[] }) {
  return (
    <>
      <linearGradient id={gradientId} x1="0" y1="0" x2={WAVE_VIEW_WIDTH} y2="0" gradientUnits="userSpaceOnUse">
        {stops.map((stop) => (
          <stop key={stop.offset} offset={stop.offset} stopColor="#fff" stopOpacity={stop.visible ? 1 : 0} />
        ))}
      </linearGradient>
      <mask id={maskId} maskUnits="userSpaceOnUse" x="0" y="0" width={WAVE_VIEW_WIDTH} height={WAVE_VIEW_HEIGHT}>
        <rect x="0" y="0" width={WAVE_VIEW_WIDTH} height={WAVE_VIEW_HEIGHT} fill={`url(#${gradientId})`} />
      </mask>
    </>
  );
}

export interface WaveLoaderProps {
  className?: string;
}

export function WaveLoader({ className }: WaveLoaderProps) {
  const ids = waveMaskIds(useId());
  const middle = WAVE_VIEW_HEIGHT / 2;
  return (
    <div className={joinClasses('WaveLoader', className)} aria-hidden="true">
      <svg
        className="WaveLoader-drawing"
        viewBox={`0 0 ${WAVE_VIEW_WIDTH} ${WAVE_VIEW_HEIGHT}`}
        preserveAspectRatio="none"
        fill="none"
      >
        <defs>
          <FadeMask gradientId={ids.axisFade} maskId={ids.axisMask} stops={AXIS_FADE} />
          <FadeMask gradientId={ids.waveFade} maskId={ids.waveMask} stops={WAVE_FADE} />
        </defs>
        <g mask={`url(#${ids.axisMask})`}>
          <line
            x1="0"
            y1={middle}
            x2={WAVE_VIEW_WIDTH}
            y2={middle}
            stroke="currentColor"
            strokeWidth={1}
            strokeOpacity={0.55}
            vectorEffect="non-scaling-stroke"
          />
        </g>
        <g mask={`url(#${ids.waveMask})`}>
          {WAVE_PATHS.map((wave) => (
            <path
              key={wave.id}
              className="WaveLoader-curve"
              data-curve={wave.id}
              d={wave.d}
              stroke="currentColor"
              strokeWidth={wave.strokeWidth}
              strokeOpacity={wave.opacity}
              strokeLinejoin="round"
              strokeLinecap="round"
              vectorEffect="non-scaling-stroke"
              style={{ animationDuration: `${wave.periodSec}s` }}
            />
          ))}
        </g>
      </svg>
    </div>
  );
}
