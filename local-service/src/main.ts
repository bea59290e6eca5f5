import { renameSync, writeFileSync } from 'node:fs';
import { optionsFromEnv } from './config';
import { startLocalService } from './service';

// The standalone service for `make run` and the test scripts. Prints one JSON line when ready
// (and writes it to LOCAL_SERVICE_READY_FILE, if set), then logs codes as JSON lines.
async function main(): Promise<void> {
  const service = await startLocalService(optionsFromEnv(process.env));
  const ready = JSON.stringify({ event: 'ready', authUrl: service.authUrl, apiUrl: service.apiUrl, objectStoreUrl: service.objectStoreUrl, realtimeUrl: service.realtimeUrl, mediaUrl: service.mediaUrl });
  const readyFile = process.env.LOCAL_SERVICE_READY_FILE;
  if (readyFile) {
    // Written whole, then renamed: a script polling for the file never reads half of it. Before
    // the line, so that whoever waits for the line finds the file too.
    writeFileSync(`${readyFile}.tmp`, `${ready}\n`);
    renameSync(`${readyFile}.tmp`, readyFile);
  }
  process.stdout.write(`${ready}\n`);
  let stopping = false;
  const stop = () => {
    if (stopping) return;
    stopping = true;
    void service.close().then(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((error: unknown) => {
  process.stderr.write(`local-service failed to start: ${error instanceof Error ? error.message : String(error)}\n`);
  process.exit(1);
});
