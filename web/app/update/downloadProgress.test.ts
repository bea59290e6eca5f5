import { describe, expect, it } from 'vitest';
import type { DownloadEvent } from '../../platform/facilities/updater';
import { DownloadProgressTracker, progressLabel, progressPercent, type DownloadProgress } from './downloadProgress';

const MIB = 1024 * 1024;
const started = (contentLength?: number): DownloadEvent => ({ event: 'Started', data: { contentLength } });
const chunk = (chunkLength: number): DownloadEvent => ({ event: 'Progress', data: { chunkLength } });
const finished: DownloadEvent = { event: 'Finished' };

/** Every progress the tracker hands on, in order. */
function shown(events: DownloadEvent[]): DownloadProgress[] {
  const tracker = new DownloadProgressTracker();
  return events.map((event) => tracker.apply(event)).filter((progress) => progress !== null);
}

describe('DownloadProgressTracker', () => {
  it('hands on a progress only when the whole percentage changes', () => {
    const progress = shown([started(1000), chunk(4), chunk(5), chunk(1), chunk(990), finished]);
    expect(progress.map((p) => p.downloaded)).toEqual([0, 4, 10, 1000, 1000]);
    expect(progress.map(progressPercent)).toEqual([0, 0, 1, 100, 100]);
    expect(progress.at(-1)).toEqual({ downloaded: 1000, total: 1000, finished: true });
  });

  it('counts whole MiB when the size is unknown', () => {
    const progress = shown([started(), chunk(MIB / 2), chunk(MIB / 2), chunk(MIB / 4), ...Array(36).fill(chunk(MIB / 4))]);
    expect(progress.map((p) => p.downloaded / MIB)).toEqual([0, 0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    expect(progressLabel(progress.at(-1)!)).toBe('Загрузка обновления… 10.0 МБ');
    expect(progressPercent(progress.at(-1)!)).toBeUndefined();
  });

  it('starts counting again at a new start', () => {
    expect(shown([started(10), chunk(5), started(20), chunk(5)]).at(-1)).toEqual({ downloaded: 5, total: 20, finished: false });
  });
});

describe('the toast label and bar', () => {
  it.each<[string, DownloadProgress, string, number | undefined]>([
    ['a known size', { downloaded: 2_500, total: 10_000, finished: false }, 'Загрузка обновления… 25%', 25],
    ['a rounded percentage', { downloaded: 6_667, total: 10_000, finished: false }, 'Загрузка обновления… 67%', 67],
    ['more than announced', { downloaded: 12_000, total: 10_000, finished: false }, 'Загрузка обновления… 100%', 100],
    ['an unknown size', { downloaded: 10_485_760, total: null, finished: false }, 'Загрузка обновления… 10.0 МБ', undefined],
    ['a finished download', { downloaded: 10, total: null, finished: true }, 'Установка обновления…', 100],
  ])('%s', (_case, progress, label, percent) => {
    expect(progressLabel(progress)).toBe(label);
    expect(progressPercent(progress)).toBe(percent);
  });
});
