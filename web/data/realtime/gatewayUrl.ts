import { BridgeUnavailableError } from '../../shell/bridge/bindings';
import { serviceAddress } from '../../shell/bridge/serviceAddresses';

/** The realtime gateway's WebSocket endpoint, from the shell's configuration. */
export function realtimeGatewayUrl(): string {
  const url = serviceAddress('realtime');
  if (!url) throw new BridgeUnavailableError();
  return url;
}
