export { Stepper, type StepperProps, type StepperStep, type StepperHandle } from './Stepper';
