import { nativeBridge, type NativeServices } from '../nativeBridge';

/**
 * A service's address as the shell was configured at start (REALTIME_URL, OBJECT_STORE_URL,
 * MEDIA_URL): the build holds none, so the program the tests run is the one users get.
 * Undefined outside the shell.
 */
export function serviceAddress(service: keyof NativeServices): string | undefined {
  return nativeBridge()?.services[service] || undefined;
}
