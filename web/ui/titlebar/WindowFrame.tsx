import type { ReactNode } from 'react';
import { TitleBar } from './TitleBar';
import './WindowFrame.css';

/** The whole window: the page's title bar over the given content. */
export function WindowFrame({ children }: { children: ReactNode }) {
  return (
    <div className="WindowFrame">
      <TitleBar />
      {children}
    </div>
  );
}
