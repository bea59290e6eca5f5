// The realtime gateway is fixed at build time. Without VITE_REALTIME_URL the build speaks to
// local-service on its default port (`make run`, the tests); a release build is made with
// VITE_REALTIME_URL=wss://rt.vorn.example/connection/websocket (`vite build --mode release`
// reads it from web/.env.release).
export const LOCAL_REALTIME_GATEWAY_URL = 'ws://127.0.0.1:4435/connection/websocket';

export const REALTIME_GATEWAY_URL: string = import.meta.env.VITE_REALTIME_URL || LOCAL_REALTIME_GATEWAY_URL;
