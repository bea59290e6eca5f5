import {
  cloneElement,
  isValidElement,
  useCallback,
  useEffect,
  useId,
  useLayoutEffect,
  useRef,
  useState,
  type ReactElement,
  type ReactNode,
} from 'react';
import { joinClasses } from '../buttons/Button';
import { rectOf, viewportSize, type Position } from '../placement/geometry';
import { Floating } from '../placement/Floating';
import {
  computeTooltipPosition,
  OPPOSITE_PLACEMENT,
  pickTooltipPlacement,
  type TooltipPlacement,
} from '../placement/tooltipPosition';
import { useDocumentEscape } from '../placement/useDocumentEscape';
import { useViewportFollow } from '../placement/useViewportFollow';
import './Tooltip.css';

export interface TooltipProps {
  /** Text (a line break shows as one) or any element. */
  content: ReactNode;
  /** The trigger. */
  children: ReactNode;
  placement?: TooltipPlacement;
  /** Tried in order when the placement does not fit; the opposite side when absent. */
  fallbackPlacement?: TooltipPlacement | readonly TooltipPlacement[];
  offset?: number;
  /** Hover delay in ms; focus shows at once. */
  delay?: number;
  disabled?: boolean;
  className?: string;
  tooltipClassName?: string;
}

interface Shown extends Position {
  side: TooltipPlacement;
}

/** A hover or focus hint; it never takes a click or a hover itself. */
export function Tooltip({
  content,
  children,
  placement = 'top',
  fallbackPlacement,
  offset = 8,
  delay = 300,
  disabled,
  className,
  tooltipClassName,
}: TooltipProps) {
  const tooltipId = useId();
  const wrapperRef = useRef<HTMLSpanElement>(null);
  const tipRef = useRef<HTMLDivElement>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const [visible, setVisible] = useState(false);
  const [shown, setShown] = useState<Shown | null>(null);
  const canShow = !disabled && content !== undefined && content !== null && content !== '';
  const fallbacks: readonly TooltipPlacement[] =
    fallbackPlacement === undefined
      ? [OPPOSITE_PLACEMENT[placement]]
      : typeof fallbackPlacement === 'string'
        ? [fallbackPlacement]
        : fallbackPlacement;
  const fallbackKey = fallbacks.join(',');

  const cancelTimer = () => clearTimeout(timer.current);
  const hide = useCallback(() => {
    clearTimeout(timer.current);
    setVisible(false);
    setShown(null);
  }, []);

  const place = useCallback(() => {
    const trigger = wrapperRef.current;
    const tip = tipRef.current;
    if (!trigger || !tip) return;
    const triggerRect = rectOf(trigger);
    const { width, height } = rectOf(tip);
    const viewport = viewportSize();
    const side = pickTooltipPlacement(placement, fallbackKey.split(',') as TooltipPlacement[], triggerRect, { width, height }, viewport, offset);
    setShown({ side, ...computeTooltipPosition(side, triggerRect, { width, height }, viewport, offset) });
  }, [placement, fallbackKey, offset]);

  useLayoutEffect(() => {
    if (visible) place();
    // Content changes its size, so it is placed again.
  }, [visible, place, content]);

  useViewportFollow(visible, place);

  useEffect(() => {
    if (!canShow) hide();
  }, [canShow, hide]);

  useDocumentEscape(visible, hide);

  useEffect(() => cancelTimer, []);

  const showAfter = (ms: number) => {
    if (!canShow) return;
    cancelTimer();
    if (ms <= 0) setVisible(true);
    else timer.current = setTimeout(() => setVisible(true), ms);
  };

  const describedBy = visible ? tooltipId : undefined;
  const singleChild = isValidElement(children);
  const trigger = singleChild ? withDescription(children as ReactElement<Described>, describedBy) : children;

  return (
    <span
      ref={wrapperRef}
      className={joinClasses('Tooltip-trigger', className)}
      aria-describedby={singleChild ? undefined : describedBy}
      onMouseEnter={() => showAfter(delay)}
      onMouseLeave={hide}
      onFocus={() => showAfter(0)}
      onBlur={hide}
    >
      {trigger}
      {visible && canShow && (
        <Floating
          ref={tipRef}
          position={shown}
          id={tooltipId}
          role="tooltip"
          className={joinClasses('Tooltip', tooltipClassName)}
          data-placement={shown?.side}
        >
          {content}
        </Floating>
      )}
    </span>
  );
}

type Described = { 'aria-describedby'?: string };

/** The trigger element, also described by the tooltip while it shows. */
function withDescription(element: ReactElement<Described>, tooltipId: string | undefined) {
  const ids = [element.props['aria-describedby'], tooltipId].filter(Boolean).join(' ');
  return cloneElement(element, { 'aria-describedby': ids || undefined });
}
