import { nativeBridge, type NativeBridge, type NativeEvent } from '../nativeBridge';
import type { RegisterArgs, Req, Res, WhoAmI } from './records';

/** The back end's error when no session token is stored. */
export const NOT_AUTHENTICATED = 'not_authenticated';

/** A binding's answer: the command's value, or the back end's error string. */
export type BridgeResult<T> = { status: 'ok'; data: T } | { status: 'error'; error: string };

export type BridgeEvent<T = unknown> = NativeEvent<T>;
export type Unlisten = () => void;

/** Raised when the page runs without the shell's bridge (a plain browser). */
export class BridgeUnavailableError extends Error {
  constructor() {
    super('the desktop shell bridge is not available');
    this.name = 'BridgeUnavailableError';
  }
}

function requireBridge(): NativeBridge {
  const bridge = nativeBridge();
  if (!bridge) throw new BridgeUnavailableError();
  return bridge;
}

/**
 * Runs a command. Resolves with its JSON value; rejects with the back end's error string,
 * or with an exception object when the bridge itself fails.
 */
export async function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return requireBridge().invoke<T>(command, args);
}

/** Registers the handler for an event from any source; resolves with its remover. */
export async function listen<T = unknown>(event: string, handler: (event: BridgeEvent<T>) => void): Promise<Unlisten> {
  return requireBridge().listen<T>(event, handler);
}

/** Delivers the event to every listener of the page. */
export async function emit(event: string, payload?: unknown): Promise<void> {
  return requireBridge().emit(event, payload);
}

// A back-end error arrives as a plain value (a string); anything thrown as an exception
// object is the bridge's own failure and goes to the caller unchanged.
async function bound<T>(command: string, args: Record<string, unknown> = {}): Promise<BridgeResult<T>> {
  try {
    return { status: 'ok', data: await invoke<T>(command, args) };
  } catch (failure) {
    if (failure instanceof Error) throw failure;
    return { status: 'error', error: failure as string };
  }
}

/** The account and service commands, each answering a result object. */
export const commands = {
  register: (args: RegisterArgs) => bound<string | null>('register', { args }),
  login: (email: string, password: string) => bound<true>('login', { email, password }),
  logout: () => bound<true>('logout'),
  whoami: () => bound<WhoAmI>('whoami'),
  hasSessionToken: () => bound<boolean>('has_session_token'),
  requestVerificationCode: (email: string) => bound<string>('request_verification_code', { email }),
  verifyEmail: (flowAction: string, code: string) => bound<true>('verify_email', { flowAction, code }),
  recoveryInit: (email: string) => bound<string>('recovery_init', { email }),
  recoverySubmitCode: (flowAction: string, code: string) => bound<string>('recovery_submit_code', { flowAction, code }),
  settingsSetPassword: (flowAction: string, password: string) =>
    bound<true>('settings_set_password', { flowAction, password }),
  confirmCurrentPassword: (password: string) => bound<true>('confirm_current_password', { password }),
  changePassword: (password: string) => bound<true>('change_password', { password }),
  apiFetch: (req: Req) => bound<Res>('api_fetch', { req }),
};
