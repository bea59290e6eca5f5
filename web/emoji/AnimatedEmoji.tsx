import { useEffect, useRef, useState, type CSSProperties } from 'react';
import type { AnimationItem } from 'lottie-web';
import { joinClasses } from '../ui';
import { lottieCodeForEmoji } from './animatedEmojiCodes';
import { isCanvasBlank } from './canvasBlank';
import { loadEmojiAnimation } from './emojiAnimationCache';
import { loadLottiePlayer } from './lottiePlayer';
import './AnimatedEmoji.css';

export type AnimatedEmojiPlay = 'none' | 'always' | 'viewport' | 'hover';

/** Share of the box that must be in view for a "viewport" emoji to play. */
export const VIEWPORT_PLAY_THRESHOLD = 0.2;
/** How long a "viewport" emoji stays in view before it plays: one that flies past in a fast scroll or a burst of messages starts no player. */
export const VIEWPORT_SETTLE_MS = 150;

export interface AnimatedEmojiProps {
  emoji: string;
  /** Font size: pixels or any CSS size. */
  size?: number | string;
  play?: AnimatedEmojiPlay;
  loop?: boolean;
  /** A click restarts a running animation from its first frame. */
  replayOnClick?: boolean;
  /** Fill the parent instead of a one-em box. */
  fill?: boolean;
  className?: string;
  title?: string;
}

function loadPlayerAndAnimation(code: string) {
  return Promise.all([loadLottiePlayer(), loadEmojiAnimation(code)]);
}

/**
 * An emoji glyph that plays its animation, when it has one, on a canvas over the glyph. The
 * glyph stays until a frame with content has been drawn, and comes back when playing stops.
 */
export function AnimatedEmoji({ emoji, size, play = 'none', loop = true, replayOnClick = false, fill = false, className, title }: AnimatedEmojiProps) {
  const code = lottieCodeForEmoji(emoji);
  const canvasBox = useRef<HTMLSpanElement>(null);
  const running = useRef<AnimationItem | null>(null);
  const startedEarly = useRef<{ code: string; loading: ReturnType<typeof loadPlayerAndAnimation> } | null>(null);
  const [visible, setVisible] = useState(false);
  const [hovered, setHovered] = useState(false);
  const [drawn, setDrawn] = useState(false);

  useEffect(() => {
    const box = canvasBox.current;
    if (play !== 'viewport' || !code || !box) return;
    let settling: ReturnType<typeof setTimeout> | undefined;
    const observer = new IntersectionObserver(
      (entries) => {
        clearTimeout(settling);
        if (entries[entries.length - 1].isIntersecting) settling = setTimeout(() => setVisible(true), VIEWPORT_SETTLE_MS);
        else setVisible(false);
      },
      { threshold: VIEWPORT_PLAY_THRESHOLD },
    );
    observer.observe(box);
    return () => {
      clearTimeout(settling);
      observer.disconnect();
      setVisible(false);
    };
  }, [play, code]);

  const active = code !== undefined && (play === 'always' || (play === 'viewport' && visible) || (play === 'hover' && hovered));

  useEffect(() => {
    if (!active || !code) return;
    let abandoned = false;
    let animation: AnimationItem | undefined;
    const early = startedEarly.current?.code === code ? startedEarly.current.loading : undefined;
    startedEarly.current = null;
    (early ?? loadPlayerAndAnimation(code))
      .then(([lottie, data]) => {
        const box = canvasBox.current;
        if (abandoned || !box) return;
        const started = lottie.loadAnimation({
          container: box,
          renderer: 'canvas',
          loop,
          autoplay: true,
          // Each player gets its own copy: the renderer writes into the data it is given.
          animationData: structuredClone(data),
        });
        // The player starts inline data at once; one that is not loaded now failed to start
        // (say, data it could not read), which it reports only through an event
        // sent before a listener could be added.
        if (!started.isLoaded) {
          started.destroy();
          throw new Error('the player could not start the animation');
        }
        animation = started;
        running.current = started;
        const waitForPaint = () => {
          if (isCanvasBlank(box)) return;
          started.removeEventListener('drawnFrame', waitForPaint);
          setDrawn(true);
        };
        started.addEventListener('drawnFrame', waitForPaint);
        // The player draws its first frame inside loadAnimation, before the listener is in place.
        waitForPaint();
        started.addEventListener('complete', () => {
          if (!isCanvasBlank(box)) return;
          setDrawn(false);
          started.addEventListener('drawnFrame', waitForPaint);
        });
      })
      .catch((error: unknown) => {
        if (!abandoned) console.warn('emoji animation failed', emoji, error);
      });
    return () => {
      abandoned = true;
      animation?.destroy();
      running.current = null;
      setDrawn(false);
    };
  }, [active, code, emoji, loop]);

  const replay = () => running.current?.goToAndPlay(0, true);
  const startHover = () => {
    setHovered(true);
    // The requests start with the event rather than a frame later with the effect, which takes them over.
    if (!code) return;
    const loading = loadPlayerAndAnimation(code);
    loading.catch(() => {}); // reported by the effect that takes it over
    startedEarly.current = { code, loading };
  };

  return (
    <span
      className={joinClasses('AnimatedEmoji', className)}
      style={{ fontSize: size } as CSSProperties}
      title={title}
      data-fill={fill || undefined}
      onPointerEnter={play === 'hover' ? startHover : undefined}
      onPointerLeave={play === 'hover' ? () => setHovered(false) : undefined}
      onClick={replayOnClick ? replay : undefined}
    >
      <span className="AnimatedEmoji-frame">
        <span className="AnimatedEmoji-glyph" data-hidden={drawn || undefined}>
          {emoji}
        </span>
        <span className="AnimatedEmoji-canvas" ref={canvasBox} aria-hidden="true" />
      </span>
    </span>
  );
}
