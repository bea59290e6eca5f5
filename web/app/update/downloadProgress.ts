import type { DownloadEvent } from '../../platform/facilities/updater';
import { t } from '../../platform/i18n/i18n';

// What the update toast shows while a package downloads and installs.

export interface DownloadProgress {
  downloaded: number;
  /** Bytes in all; null when the server did not say. */
  total: number | null;
  finished: boolean;
}

const MIB = 1024 * 1024;

/**
 * Follows the download events. A progress event that does not move the shown step (a whole
 * percent, or a whole MiB when the size is unknown) yields null, so the toast does not
 * render again for it.
 */
export class DownloadProgressTracker {
  private downloaded = 0;
  private total: number | null = null;
  private lastStep = -1;

  apply(event: DownloadEvent): DownloadProgress | null {
    switch (event.event) {
      case 'Started':
        this.downloaded = 0;
        // A size of 0 says nothing we could divide by.
        this.total = event.data.contentLength || null;
        this.lastStep = -1;
        return { downloaded: 0, total: this.total, finished: false };
      case 'Progress': {
        this.downloaded += event.data.chunkLength;
        const step = this.total ? Math.floor((this.downloaded / this.total) * 100) : Math.floor(this.downloaded / MIB);
        if (step === this.lastStep) return null;
        this.lastStep = step;
        return { downloaded: this.downloaded, total: this.total, finished: false };
      }
      case 'Finished':
        return { downloaded: this.downloaded, total: this.total, finished: true };
    }
  }
}

/** The bar's fill, 0..100; undefined while the size is unknown (an indeterminate bar). */
export function progressPercent({ downloaded, total, finished }: DownloadProgress): number | undefined {
  if (finished) return 100;
  if (!total) return undefined;
  return Math.min(100, Math.round((downloaded / total) * 100));
}

export function progressLabel(progress: DownloadProgress): string {
  if (progress.finished) return t('update.installing');
  const percent = progressPercent(progress);
  if (percent !== undefined) return t('update.downloadingPercent', { percent });
  return t('update.downloadingSize', { size: (progress.downloaded / MIB).toFixed(1) });
}
