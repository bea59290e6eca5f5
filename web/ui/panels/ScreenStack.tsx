import type { ReactNode } from 'react';
import { joinClasses } from '../buttons/Button';
import './ScreenStack.css';

export type ScreenMap = ReadonlyMap<string, ReactNode> | Readonly<Record<string, ReactNode>>;

export interface ScreenStackProps {
  /** The name of the screen to show. */
  active: string;
  /** Screen name to element, in order; the first entry is the root. */
  screens: ScreenMap;
  className?: string;
}

function entriesOf(screens: ScreenMap): [string, ReactNode][] {
  return screens instanceof Map ? [...screens] : Object.entries(screens);
}

/**
 * The screens of a side panel, all mounted: the root stands in place while active and slides
 * out to the left otherwise; every other screen slides in from the right over it while active.
 */
export function ScreenStack({ active, screens, className }: ScreenStackProps) {
  return (
    <div className={joinClasses('ScreenStack', className)}>
      {entriesOf(screens).map(([name, screen], index) => {
        const isActive = name === active;
        return (
          <div
            key={name}
            className="ScreenStack-layer"
            data-screen={name}
            data-root={index === 0 || undefined}
            data-active={isActive || undefined}
            aria-hidden={isActive ? undefined : true}
            inert={!isActive}
          >
            {screen}
          </div>
        );
      })}
    </div>
  );
}
