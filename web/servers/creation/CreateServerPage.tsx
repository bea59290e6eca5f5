import { CreateServerStepper } from './CreateServerStepper';
import './serverForm.css';

export function CreateServerPage() {
  return (
    <div className="CreateServerPage">
      <CreateServerStepper />
    </div>
  );
}
