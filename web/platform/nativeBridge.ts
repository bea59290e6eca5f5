// The primitives the desktop shell injects as window.__VORN__ (absent in a plain browser).
export interface NativeEvent<T = unknown> {
  event: string;
  id: number;
  payload: T;
}

export interface NativeOs {
  type: string;
  platform: string;
  family: string;
  arch: string;
  version: string;
  eol: string;
  exeExtension: string;
}

/** The service addresses the shell was started with (its run-time configuration). */
export interface NativeServices {
  /** The realtime gateway's WebSocket endpoint (REALTIME_URL). */
  realtime: string;
  /** The object store's base address (OBJECT_STORE_URL). */
  objectStore: string;
  /** The media server of voice rooms (MEDIA_URL). */
  media: string;
}

export interface NativeBridge {
  /** Resolves with the command's JSON value; rejects with its error string. */
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  /** Resolves with the function that removes the listener. */
  listen<T = unknown>(event: string, handler: (event: NativeEvent<T>) => void): Promise<() => void>;
  /** Delivers the event to the page's listeners. */
  emit(event: string, payload?: unknown): Promise<void>;
  os: NativeOs;
  /** fetch() base of the embedded files. */
  assetBase: string;
  services: NativeServices;
}

declare global {
  interface Window {
    __VORN__?: NativeBridge;
  }
}

export function nativeBridge(): NativeBridge | undefined {
  return window.__VORN__;
}
