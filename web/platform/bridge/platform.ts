import { nativeBridge } from '../nativeBridge';

// What the shell tells the page about where it runs. Read once: the shell injects its
// values before any script of the page runs, and they never change.

export type OsType = 'windows' | 'macos' | 'linux' | 'android' | 'ios';

const DESKTOP_OS_TYPES: ReadonlySet<string> = new Set<OsType>(['windows', 'macos', 'linux']);

const injected = nativeBridge();

/** True inside the desktop shell's web view, false in a plain browser. */
export const isInDesktopShell: boolean = Boolean(injected);

/** The operating system as "windows", "macos", "linux", "android" or "ios"; empty outside the shell. */
export const osType: OsType | '' = (injected?.os.type as OsType | undefined) ?? '';

/** The platform name the shell reports; empty outside the shell. */
export const osPlatform: string = injected?.os.platform ?? '';

export const isDesktopOs: boolean = DESKTOP_OS_TYPES.has(osType);
