import { invoke, listen } from '../bridge/bindings';

// The shell's updater facility, with the feed and signing key of the app's configuration.
//
// | command                              | arguments          | reply                                  |
// |--------------------------------------|--------------------|----------------------------------------|
// | plugin:updater|check                 | { timeout? }       | null, or the offer (1)                 |
// | plugin:updater|download_and_install  | { rid }            | null once the verified package is in   |
// | plugin:resources|close               | { rid }            | null                                   |
//
// (1) { rid, version, currentVersion, date, body, rawJson }: `rid` is the handle of the
//     offer; `currentVersion` is the running version as the configuration declares it.
//
// Events the shell emits while downloading (listeners receive { event, id, payload }):
// | event                      | payload                                                          |
// |----------------------------|------------------------------------------------------------------|
// | updater:download-progress  | { rid, event: "Started", data: { contentLength: number | null } } |
// |                            | { rid, event: "Progress", data: { chunkLength } }                |
// |                            | { rid, event: "Finished" }                                       |
//
// `timeout` is in milliseconds. Every call rejects with an error string when it fails.

const PROGRESS_EVENT = 'updater:download-progress';

export type DownloadEvent =
  | { event: 'Started'; data: { contentLength?: number } }
  | { event: 'Progress'; data: { chunkLength: number } }
  | { event: 'Finished' };

type ProgressPayload =
  | { rid: number; event: 'Started'; data: { contentLength: number | null } }
  | { rid: number; event: 'Progress'; data: { chunkLength: number } }
  | { rid: number; event: 'Finished' };

interface OfferRecord {
  rid: number;
  version: string;
  currentVersion: string;
  date: string | null;
  body: string | null;
  rawJson: unknown;
}

/** A newer version the feed offers. */
export interface UpdateOffer {
  version: string;
  currentVersion: string;
  date?: string;
  body?: string;
  rawJson: unknown;
  /** Downloads, verifies and installs the package; progress arrives in order. */
  downloadAndInstall(onProgress: (event: DownloadEvent) => void): Promise<void>;
  /** Lets the shell forget the offer. */
  close(): Promise<void>;
}

function toDownloadEvent(payload: ProgressPayload): DownloadEvent {
  switch (payload.event) {
    case 'Started':
      return { event: 'Started', data: { contentLength: payload.data.contentLength ?? undefined } };
    case 'Progress':
      return { event: 'Progress', data: { chunkLength: payload.data.chunkLength } };
    case 'Finished':
      return { event: 'Finished' };
  }
}

function toOffer(record: OfferRecord): UpdateOffer {
  const { rid } = record;
  return {
    version: record.version,
    currentVersion: record.currentVersion,
    date: record.date ?? undefined,
    body: record.body ?? undefined,
    rawJson: record.rawJson,
    async downloadAndInstall(onProgress) {
      // Listening first: the shell starts emitting as soon as the download begins.
      const unlisten = await listen<ProgressPayload>(PROGRESS_EVENT, ({ payload }) => {
        if (payload.rid === rid) onProgress(toDownloadEvent(payload));
      });
      try {
        await invoke<null>('plugin:updater|download_and_install', { rid });
      } finally {
        unlisten();
      }
    },
    async close() {
      await invoke<null>('plugin:resources|close', { rid });
    },
  };
}

/** Asks the feed for a newer version; null when the running one is the newest. */
export async function checkForUpdate(options: { timeoutMs: number }): Promise<UpdateOffer | null> {
  const record = await invoke<OfferRecord | null>('plugin:updater|check', { timeout: options.timeoutMs });
  return record ? toOffer(record) : null;
}
