import { fakeBridge } from '../../platform/testing/fakeBridge';
import { cleanup, fireEvent, render } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { FakeWindowFacility } from '../../platform/testing/fakeWindowFacility';
import { LeftPanel } from './LeftPanel';

afterEach(() => {
  cleanup();
  fakeBridge.reset();
  localStorage.clear();
});

it('follows a drag of its handle into the centre column slack, remembers the width and updates the minimum size', async () => {
  const win = new FakeWindowFacility();
  win.install();
  const { container } = render(
    <div>
      <LeftPanel header="header">content</LeftPanel>
      <div data-outlet-shell="" />
    </div>,
  );
  const outlet = container.querySelector<HTMLElement>('[data-outlet-shell]')!;
  vi.spyOn(outlet, 'getBoundingClientRect').mockReturnValue({ width: 600 } as DOMRect);
  const panel = container.querySelector<HTMLElement>('[data-mobile-panel="left"]')!;

  fireEvent.mouseDown(container.querySelector('.ResizeHandle')!, { clientX: 500 });
  expect(document.body.style.cursor).toBe('col-resize');
  fireEvent.mouseMove(window, { clientX: 530 });
  expect(panel.style.getPropertyValue('--panel-width')).toBe('290px');
  fireEvent.mouseUp(window, { clientX: 550 });

  expect(panel.style.getPropertyValue('--panel-width')).toBe('310px');
  expect(JSON.parse(localStorage.getItem('vorn_panel_widths')!)).toEqual({ left: 310, right: 260 });
  expect(document.body.style.cursor).toBe('');
  await vi.waitFor(() => expect(win.minSize).toEqual({ width: 527, height: 640 }));
});
