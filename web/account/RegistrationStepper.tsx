import { useRef } from 'react';
import { useNavigate } from 'react-router';
import { Stepper, type StepperHandle } from '../ui/stepper/Stepper';
import { useJoinServerStep } from './useJoinServerStep';
import { useRegistrationAccountStep } from './useRegistrationAccountStep';
import { useSoundCheckStep } from './useSoundCheckStep';
import './RegistrationStepper.css';

/** The registration flow: the account, the sound check, then a first server. */
export function RegistrationStepper() {
  const navigate = useNavigate();
  const stepper = useRef<StepperHandle>(null);
  const accountStep = useRegistrationAccountStep({ onVerified: () => stepper.current?.goToStep(1) });
  const soundStep = useSoundCheckStep();
  const serverStep = useJoinServerStep();
  return <Stepper ref={stepper} className="RegistrationStepper" steps={[accountStep, soundStep, serverStep]} onFinish={() => void navigate('/', { replace: true })} />;
}
