import { serviceAddress } from '../../platform/bridge/serviceAddresses';

/** The object store's base address, from the shell's configuration; empty outside the shell. */
export function objectStoreUrl(): string {
  return serviceAddress('objectStore') ?? '';
}
