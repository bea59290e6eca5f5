import { useImperativeHandle, useRef, useState, type ReactNode, type Ref } from 'react';
import { Button, joinClasses } from '../buttons/Button';
import { LinkButton } from '../buttons/LinkButton';
import { Spinner } from '../loaders/Spinner';
import { useTranslation } from 'react-i18next';
import { i18n } from '../../platform/i18n/i18n';
import './Stepper.css';

export interface StepperStep {
  title: ReactNode;
  subtitle?: ReactNode;
  content: ReactNode;
  skipLabel?: ReactNode;
  onSkip?: () => void;
  /** The step advances only when this answers true. */
  onNext?: () => boolean | void | Promise<boolean | void>;
  nextLabel?: ReactNode;
  hideNext?: boolean;
  /** Replaces the default back action. */
  onBack?: () => void;
  backLabel?: ReactNode;
  hideBack?: boolean;
}

export interface StepperHandle {
  goToStep(index: number): void;
}

export interface StepperProps {
  steps: StepperStep[];
  onFinish?: () => void | Promise<void>;
  className?: string;
  ref?: Ref<StepperHandle>;
}

function segmentState(segment: number, current: number): 'completed' | 'current' | 'upcoming' {
  if (segment < current) return 'completed';
  return segment === current ? 'current' : 'upcoming';
}

/** The frame of a multi-step flow; the next step can wait for an asynchronous check of the current one. */
export function Stepper({ steps, onFinish, className, ref }: StepperProps) {
  const { t } = useTranslation(undefined, { i18n });
  const [current, setCurrent] = useState(0);
  const [busy, setBusy] = useState(false);
  // Guards against a second press before the busy state has rendered.
  const busyRef = useRef(false);

  useImperativeHandle(ref, () => ({
    goToStep(index: number) {
      if (Number.isInteger(index) && index >= 0 && index < steps.length) setCurrent(index);
    },
  }), [steps.length]);

  if (steps.length === 0) return null;
  const index = Math.min(current, steps.length - 1);
  const step = steps[index];
  const isLast = index === steps.length - 1;

  const next = async () => {
    if (busyRef.current) return;
    busyRef.current = true;
    setBusy(true);
    try {
      const proceed = step.onNext ? (await step.onNext()) === true : true;
      if (!proceed) return;
      if (isLast) await onFinish?.();
      else setCurrent(index + 1);
    } catch {
      // The step reports its own failures; the stepper only stays where it is.
    } finally {
      busyRef.current = false;
      setBusy(false);
    }
  };

  const back = () => {
    if (busyRef.current) return;
    if (step.onBack) step.onBack();
    else if (index > 0) setCurrent(index - 1);
  };

  const skip = () => {
    step.onSkip?.();
    if (isLast) Promise.resolve(onFinish?.()).catch(() => undefined);
    else setCurrent(index + 1);
  };

  const showFooter = !(step.hideBack && step.hideNext);
  return (
    <div className={joinClasses('Stepper', className)} data-busy={busy || undefined} aria-busy={busy || undefined}>
      <div className="Stepper-header">
        <div className="Stepper-progress" role="progressbar" aria-valuemin={1} aria-valuemax={steps.length} aria-valuenow={index + 1}>
          {steps.map((_, segment) => (
            <span key={segment} className="Stepper-segment" data-state={segmentState(segment, index)} />
          ))}
        </div>
        <div className="Stepper-titleRow">
          <div className="Stepper-titles">
            <h2 className="Stepper-title">{step.title}</h2>
            {step.subtitle && <p className="Stepper-subtitle">{step.subtitle}</p>}
          </div>
          {step.skipLabel && (
            <LinkButton className="Stepper-skip" onClick={skip} disabled={busy}>
              {step.skipLabel}
            </LinkButton>
          )}
        </div>
      </div>
      <div className="Stepper-content">{step.content}</div>
      {showFooter && (
        <div className="Stepper-footer">
          {!step.hideBack && (
            <Button type="button" variant="outlined" onClick={back} disabled={busy || (index === 0 && !step.onBack)}>
              {step.backLabel ?? t('controls.back')}
            </Button>
          )}
          {!step.hideNext && (
            <Button type="button" className="Stepper-next" onClick={next} aria-busy={busy || undefined}>
              {busy ? <Spinner size={20} variant="text" /> : (step.nextLabel ?? t('kit.next'))}
            </Button>
          )}
        </div>
      )}
    </div>
  );
}
