import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { WAVE_PATHS } from '../../assets/wavePaths';
import { Spinner } from './Spinner';
import { WaveLoader } from './WaveLoader';
import { waveMaskIds } from './waveMaskIds';

afterEach(cleanup);

describe('Spinner', () => {
  it('is 24 px and accent-coloured without properties', () => {
    const { container } = render(<Spinner />);
    const spinner = container.firstElementChild as HTMLElement;
    expect(spinner.style.width).toBe('24px');
    expect(spinner.style.height).toBe('24px');
    expect(spinner.dataset.variant).toBe('accent');
  });

  it('takes a size and the text variant for filled buttons', () => {
    const { container } = render(<Spinner size={20} variant="text" />);
    const spinner = container.firstElementChild as HTMLElement;
    expect(spinner.style.width).toBe('20px');
    expect(spinner.dataset.variant).toBe('text');
  });
});

describe('WaveLoader', () => {
  it('gives each loader its own masks and uses only them', () => {
    const { container } = render(
      <>
        <WaveLoader />
        <WaveLoader />
      </>,
    );
    const loaders = Array.from(container.querySelectorAll('svg'));
    const maskIds = loaders.map((svg) => Array.from(svg.querySelectorAll('mask')).map((mask) => mask.id));
    expect(new Set(maskIds.flat()).size).toBe(4);
    loaders.forEach((svg, index) => {
      const used = Array.from(svg.querySelectorAll('g[mask]')).map((g) => g.getAttribute('mask'));
      expect(used).toEqual(maskIds[index].map((id) => `url(#${id})`));
      expect(svg.getAttribute('viewBox')).toBe('0 0 96 24');
      expect(svg.getAttribute('preserveAspectRatio')).toBe('none');
    });
  });

  it('draws the three curves of WAVE_PATHS, each travelling one period in its own time', () => {
    const { container } = render(<WaveLoader />);
    const curves = Array.from(container.querySelectorAll<SVGPathElement>('path'));
    expect(curves.map((curve) => curve.getAttribute('d'))).toEqual(WAVE_PATHS.map((wave) => wave.d));
    expect(curves.map((curve) => curve.style.animationDuration)).toEqual(['6s', '7.5s', '9s']);
  });

  it('keeps the stroke widths however the drawing is stretched', () => {
    const { container } = render(<WaveLoader />);
    const strokes = Array.from(container.querySelectorAll('path, line'));
    expect(strokes).toHaveLength(4);
    strokes.forEach((stroke) => expect(stroke.getAttribute('vector-effect')).toBe('non-scaling-stroke'));
  });
});

describe('waveMaskIds', () => {
  it('drops every character but ASCII letters, digits, "_" and "-" from the instance id', () => {
    expect(waveMaskIds('«r:1_a-b»').waveMask).toBe('wave-mask-r1_a-b');
  });
});
