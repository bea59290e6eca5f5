import { useEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { nativeBridge } from './nativeBridge';

// The window is created hidden; it is shown once the page has something to show.
async function showWindow() {
  const bridge = nativeBridge();
  if (!bridge) return;
  await bridge.invoke('plugin:window|show');
  await bridge.invoke('plugin:window|set_focus');
}

function App() {
  useEffect(() => {
    showWindow().catch((error: unknown) => console.error('showing the window failed', error));
  }, []);
  return (
    <main data-testid="boot-page" style={{ padding: 24 }}>
      <h1>Vorn</h1>
    </main>
  );
}

createRoot(document.getElementById('root')!).render(<App />);
