import type { ButtonHTMLAttributes, ReactNode } from 'react';
import { Icon } from '../../ui/icons';
import { UnreadDot } from '../../ui/rows';

interface ServerActionRowProps extends Omit<ButtonHTMLAttributes<HTMLButtonElement>, 'content'> {
  iconName: string;
  content: ReactNode;
  indicator?: boolean;
}

/** A full-width action above the channel list. */
export function ServerActionRow({ iconName, content, indicator = false, type = 'button', className, ...rest }: ServerActionRowProps) {
  return (
    <button type={type} className={className ? `ServerActionRow ${className}` : 'ServerActionRow'} {...rest}>
      <Icon name={iconName} size="md" />
      <span className="ServerActionRow-text">{content}</span>
      {indicator && <UnreadDot />}
    </button>
  );
}
