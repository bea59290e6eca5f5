import { useRef } from 'react';
import { useNavigate } from 'react-router';
import { Stepper, type StepperHandle } from '../ui/stepper/Stepper';
import { useJoinServerStep } from './useJoinServerStep';
import { useRegistrationAccountStep } from './useRegistrationAccountStep';
import './RegistrationStepper.css';

/**
 * The registration flow: the account, then a first server. The sound check joins between them
 * once the voice settings exist.
 */
export function RegistrationStepper() {
  const navigate = useNavigate();
  const stepper = useRef<StepperHandle>(null);
  const accountStep = useRegistrationAccountStep({ onVerified: () => stepper.current?.goToStep(1) });
  const serverStep = useJoinServerStep();
  return <Stepper ref={stepper} className="RegistrationStepper" steps={[accountStep, serverStep]} onFinish={() => void navigate('/', { replace: true })} />;
}
