import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './SettingsGroup.css';

export function SettingsGroup({ children, className }: { children?: ReactNode; className?: string }) {
  return <div className={joinClasses('SettingsGroup', className)}>{children}</div>;
}
