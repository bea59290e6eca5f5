// What the kit-gallery e2e test loads into the page: the gallery in a chosen colour scheme,
// and a select and a popover pressed against the viewport's edges.
import { createRoot, type Root } from 'react-dom/client';
import { useUserSettingsStore } from '../web/platform/settings/useUserSettingsStore';
import { applyTheme } from '../web/platform/theme/applyTheme';
import { KitGallery } from '../web/ui/gallery/KitGallery';
import { Button, Popover, Select } from '../web/ui';
import '../web/styles/global.css';

let root: Root | undefined;

/** Replaces the page's content with `content`, unmounting what the probe rendered before. */
function render(content: React.ReactNode): void {
  root?.unmount();
  const container = document.createElement('div');
  document.body.replaceChildren(container);
  root = createRoot(container);
  root.render(content);
}

export function mount(theme: 'dark' | 'light'): void {
  applyTheme(theme);
  // The gallery's own theme sync follows the settings store.
  useUserSettingsStore.getState().setColorScheme(theme);
  render(<KitGallery />);
}

const LANGUAGES = [
  { value: 'ru', label: 'Русский' },
  { value: 'en', label: 'English' },
  { value: 'de', label: 'Deutsch' },
];

/** A select in the bottom-left corner and a popover trigger at the right edge. */
export function mountAtEdges(): void {
  render(
    <>
      <div data-edge="select" style={{ position: 'fixed', left: 0, bottom: 0 }}>
        <Select id="edge-select" options={LANGUAGES} value="ru" onChange={() => {}} />
      </div>
      <div style={{ position: 'fixed', right: 0, top: 200 }}>
        <Popover
          trigger={(props) => (
            <Button type="button" size="md" data-edge="popover-trigger" {...props}>
              …
            </Button>
          )}
        >
          <p>Панель у правого края.</p>
        </Popover>
      </div>
    </>,
  );
}
