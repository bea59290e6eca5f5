import type { Monitor, PhysicalPosition, PhysicalSize } from '../facilities/appWindow';
import { fakeBridge } from './fakeBridge';

// The window facility as its contract describes it, over a window held in memory.

export class FakeWindowFacility {
  inner: PhysicalSize = { width: 1280, height: 800 };
  position: PhysicalPosition = { x: 0, y: 0 };
  scale = 1;
  maximized = false;
  fullscreen = false;
  monitor: Monitor | null = null;
  minSize: { width: number; height: number } | null = null;

  install(): void {
    const answer = (name: string, reply: () => unknown) => fakeBridge.handle(`plugin:window|${name}`, reply);
    answer('inner_size', () => this.inner);
    answer('outer_position', () => this.position);
    answer('scale_factor', () => this.scale);
    answer('is_maximized', () => this.maximized);
    answer('is_fullscreen', () => this.fullscreen);
    answer('current_monitor', () => this.monitor);
    fakeBridge.handle('plugin:window|set_size', ({ value }) => {
      this.inner = (value as { Physical: PhysicalSize }).Physical;
      return null;
    });
    fakeBridge.handle('plugin:window|set_position', ({ value }) => {
      this.position = (value as { Physical: PhysicalPosition }).Physical;
      return null;
    });
    fakeBridge.handle('plugin:window|set_min_size', ({ value }) => {
      this.minSize = (value as { Logical: { width: number; height: number } }).Logical;
      return null;
    });
  }

  /** Makes the page as wide as the window's logical width. */
  layOutPage(): void {
    Object.defineProperty(window, 'innerWidth', { configurable: true, value: Math.floor(this.inner.width / this.scale) });
  }
}
