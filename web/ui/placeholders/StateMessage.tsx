import type { ReactNode } from 'react';
import { Button, joinClasses } from '../buttons/Button';
import './StateMessage.css';

export interface StateAction {
  label: ReactNode;
  onClick: () => void;
}

export interface StateMessageProps {
  message: ReactNode;
  action?: StateAction;
  secondaryAction?: StateAction;
  className?: string;
}

/** A centred message for an empty or failed state, with up to two actions. */
export function StateMessage({ message, action, secondaryAction, className }: StateMessageProps) {
  const actions = [secondaryAction, action].filter((entry): entry is StateAction => entry !== undefined);
  return (
    <div className={joinClasses('StateMessage', className)}>
      <div className="StateMessage-text">{message}</div>
      {actions.length > 0 && (
        <div className="StateMessage-actions">
          {actions.map((entry, index) => (
            <Button key={index} type="button" variant="outlined" size="md" onClick={entry.onClick}>
              {entry.label}
            </Button>
          ))}
        </div>
      )}
    </div>
  );
}
