import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { ControlIcon } from './ControlIcon';
import { Icon } from './Icon';
import { ImageIcon } from './ImageIcon';
import { SPRITE_URLS } from './spriteUrls';

function svgOf(element: React.ReactElement) {
  return render(element).container.querySelector('svg')!;
}

describe('sprite icons', () => {
  it.each([
    ['ImageIcon xxl', <ImageIcon name="star" size="xxl" />, '36'],
    ['Icon xxl falls back', <Icon name="close" size="xxl" />, '16'],
    ['Icon without size', <Icon name="close" />, '16'],
    ['Icon xl', <Icon name="close" size="xl" />, '24'],
    ['ControlIcon default', <ControlIcon name="down" />, '20'],
    ['ControlIcon sm', <ControlIcon name="down" size="sm" />, '14'],
    ['ControlIcon lg has no height', <ControlIcon name="down" size="lg" />, null],
  ])('%s', (_name, element, height) => {
    expect(svgOf(element).getAttribute('height')).toBe(height);
  });

  it.each([
    [<ControlIcon name="x" />, `${SPRITE_URLS.controls}#controls/x`, '0 0 20 20'],
    [<Icon name="close" />, `${SPRITE_URLS.icons}#icons/close`, '0 0 24 24'],
    [<ImageIcon name="crown" />, `${SPRITE_URLS.images}#images/crown`, '0 0 24 24'],
  ])('references its sprite symbol by prefix and name', (element, href, viewBox) => {
    const svg = svgOf(element);
    expect(svg.querySelector('use')!.getAttribute('href')).toBe(href);
    expect(svg.getAttribute('viewBox')).toBe(viewBox);
    expect(svg.getAttribute('preserveAspectRatio')).toBe('xMidYMid meet');
  });

  it('without a title is hidden and has no role', () => {
    const svg = svgOf(<Icon name="info" />);
    expect(svg.getAttribute('aria-hidden')).toBe('true');
    expect(svg.getAttribute('role')).toBeNull();
    expect(svg.querySelector('title')).toBeNull();
  });

  it('two icons with the same title name their own title elements', () => {
    const { container } = render(
      <>
        <Icon name="info" title="Info" />
        <Icon name="info" title="Info" />
      </>,
    );
    const svgs = [...container.querySelectorAll('svg')];
    const ids = svgs.map((svg) => svg.getAttribute('aria-labelledby'));
    expect(new Set(ids).size).toBe(2);
    svgs.forEach((svg, i) => {
      expect(svg.getAttribute('role')).toBe('img');
      expect(svg.querySelector('title')!.id).toBe(ids[i]);
      expect(svg.querySelector('title')!.textContent).toBe('Info');
    });
  });
});
