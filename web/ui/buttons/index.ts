export { Button, joinClasses, type ButtonProps } from './Button';
export { ToggleIconButton, type ToggleIconButtonProps } from './ToggleIconButton';
export { IconButton, type IconButtonProps } from './IconButton';
export { LinkButton, type LinkButtonProps } from './LinkButton';
export { DecisionButton, type DecisionButtonProps } from './DecisionButton';
export { DangerTextButton } from './DangerTextButton';
