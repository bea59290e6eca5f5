import { useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { Stepper, type StepperHandle } from '../../ui/stepper/Stepper';
import { useCreateOrJoinStep } from './useCreateOrJoinStep';
import { useCreateServerStep } from './useCreateServerStep';
import { useInviteStep } from './useInviteStep';
import './serverForm.css';

/** Creating a server or entering an invitation, in two steps. */
export function CreateServerStepper() {
  const navigate = useNavigate();
  const stepper = useRef<StepperHandle>(null);
  const [mode, setMode] = useState<'create' | 'invite'>('create');
  const choose = (next: 'create' | 'invite') => {
    setMode(next);
    stepper.current?.goToStep(1);
  };
  const choice = useCreateOrJoinStep({ onCreateClick: () => choose('create'), onInviteClick: () => choose('invite'), onBack: () => void navigate(-1) });
  const create = useCreateServerStep();
  const invite = useInviteStep();
  return (
    <Stepper
      ref={stepper}
      className="CreateServerStepper"
      steps={[choice, mode === 'create' ? create : invite]}
      onFinish={() => void navigate('/', { replace: true })}
    />
  );
}
