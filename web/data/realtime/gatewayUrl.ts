import { BridgeUnavailableError } from '../../platform/bridge/bindings';
import { serviceAddress } from '../../platform/bridge/serviceAddresses';

/** The realtime gateway's WebSocket endpoint, from the shell's configuration. */
export function realtimeGatewayUrl(): string {
  const url = serviceAddress('realtime');
  if (!url) throw new BridgeUnavailableError();
  return url;
}
