import { invoke } from '../bridge/bindings';

// The shell's process facility.
//
// | command                | arguments | reply                                                  |
// |------------------------|-----------|--------------------------------------------------------|
// | plugin:process|restart | {}        | none on success: the process image is replaced first   |
//
// A refused restart rejects with an error string ("cannot restart: …").

/** Starts the application again from its executable (a newly installed update, if any). */
export async function relaunch(): Promise<void> {
  await invoke<null>('plugin:process|restart');
}
