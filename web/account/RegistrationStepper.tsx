import { useNavigate } from 'react-router';
import { Stepper } from '../ui/stepper/Stepper';
import { useRegistrationAccountStep } from './useRegistrationAccountStep';
import './RegistrationStepper.css';

/**
 * The registration flow. The sound check and the first server join it as further steps once the
 * voice settings and the server screens exist; until then a verified account ends it.
 */
export function RegistrationStepper() {
  const navigate = useNavigate();
  const accountStep = useRegistrationAccountStep({ onVerified: () => void navigate('/', { replace: true }) });
  return <Stepper className="RegistrationStepper" steps={[accountStep]} />;
}
