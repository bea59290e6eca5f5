import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { ScreenStack } from './ScreenStack';

afterEach(cleanup);

function layerStates(container: HTMLElement) {
  return Array.from(container.querySelectorAll<HTMLElement>('.ScreenStack-layer')).map((layer) => [
    layer.dataset.screen,
    layer.dataset.active === 'true',
    layer.getAttribute('aria-hidden') === 'true',
  ]);
}

describe('ScreenStack', () => {
  const screens = new Map([
    ['root', <p key="root">Корень</p>],
    ['members', <p key="members">Участники</p>],
    ['events', <p key="events">События</p>],
  ]);

  it.each([
    ['root', [['root', true, false], ['members', false, true], ['events', false, true]]],
    ['events', [['root', false, true], ['members', false, true], ['events', true, false]]],
    ['nothing', [['root', false, true], ['members', false, true], ['events', false, true]]],
  ])('with %s active keeps every screen mounted and only that one shown', (active, expected) => {
    const { container } = render(<ScreenStack active={active} screens={screens} />);
    expect(layerStates(container)).toEqual(expected);
    expect(container.textContent).toBe('КореньУчастникиСобытия');
  });

  it('takes a plain object in its key order, the first entry being the root', () => {
    const { container } = render(<ScreenStack active="b" screens={{ a: 'A', b: 'B' }} />);
    const root = container.querySelector<HTMLElement>('[data-root]');
    expect(root?.dataset.screen).toBe('a');
  });
});
