import { createRoot } from 'react-dom/client';
import { nativeBridge } from './nativeBridge';

function App() {
  return (
    <main data-testid="boot-page" style={{ padding: 24 }}>
      <h1>Vorn</h1>
    </main>
  );
}

createRoot(document.getElementById('root')!).render(<App />);
void nativeBridge()?.invoke('plugin:window|show', {}).catch(() => undefined);
