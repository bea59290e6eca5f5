// The two held keys of voice: global voice (one broadcast session per press) and group voice
// (the microphone moves from the main room to the group-voice room while held).

export interface HotkeyWorld {
  /** The main room is connected. */
  inVoice: boolean;
  serverId?: string;
  channelId?: string;
  globalKey: string;
  groupKey: string;
  canUseGlobalVoice: boolean;
  canUseGroupVoice: boolean;
  groupRoomConnected: boolean;
}

export interface HotkeyPress {
  code: string;
  repeat: boolean;
  /** The key went to a text field or editable content. */
  editableTarget: boolean;
  preventDefault(): void;
}

export interface HotkeyDeps {
  startSession(serverId: string, channelId: string): Promise<{ id?: string } | undefined>;
  stopSession(serverId: string, sessionId: string): Promise<void>;
  setPrimaryMicGate(suppressed: boolean): void;
  setGroupMicrophone(enabled: boolean): Promise<unknown>;
}

export interface VoiceHotkeys {
  keyDown(press: HotkeyPress, world: HotkeyWorld): void;
  keyUp(code: string, world: Pick<HotkeyWorld, 'globalKey' | 'groupKey'>): void;
  /** Focus lost or unmounted: both talks end. */
  releaseAll(): void;
}

export function isEditableTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  return ['INPUT', 'TEXTAREA', 'SELECT'].includes(target.tagName);
}

export function createVoiceHotkeys(deps: HotkeyDeps): VoiceHotkeys {
  const global = { held: false, starting: false, sessionId: null as string | null, serverId: null as string | null };
  let groupTalk = false;

  function stopSession(serverId: string, sessionId: string) {
    deps.stopSession(serverId, sessionId).catch((error: unknown) => console.error('global voice stop failed', error));
  }

  function startGlobal(serverId: string, channelId: string) {
    Object.assign(global, { held: true, starting: true, serverId });
    deps.startSession(serverId, channelId).then(
      (session) => {
        global.starting = false;
        const id = session?.id || null;
        if (!global.held) {
          if (id) stopSession(serverId, id);
          global.sessionId = null;
        } else {
          global.sessionId = id;
        }
      },
      (error: unknown) => {
        Object.assign(global, { held: false, starting: false, sessionId: null });
        console.error('global voice start failed', error);
      },
    );
  }

  function endGlobal() {
    global.held = false;
    const { sessionId, serverId } = global;
    if (sessionId && serverId) {
      global.sessionId = null;
      stopSession(serverId, sessionId);
    }
  }

  function endGroup() {
    deps.setPrimaryMicGate(false);
    if (!groupTalk) return;
    groupTalk = false;
    deps.setGroupMicrophone(false).catch((error: unknown) => console.error('group voice mic off failed', error));
  }

  return {
    keyDown(press, world) {
      if (press.repeat || press.editableTarget || !world.inVoice) return;
      if (world.globalKey && press.code === world.globalKey && world.canUseGlobalVoice && world.serverId && world.channelId) {
        press.preventDefault();
        if (!global.held && !global.starting && !global.sessionId) startGlobal(world.serverId, world.channelId);
      }
      if (world.groupKey && press.code === world.groupKey && world.canUseGroupVoice) {
        press.preventDefault();
        if (world.groupRoomConnected && !groupTalk) {
          groupTalk = true;
          deps.setPrimaryMicGate(true);
          deps.setGroupMicrophone(true).catch((error: unknown) => console.error('group voice mic on failed', error));
        }
      }
    },
    keyUp(code, world) {
      if (world.globalKey && code === world.globalKey) endGlobal();
      if (world.groupKey && code === world.groupKey) endGroup();
    },
    releaseAll() {
      endGlobal();
      endGroup();
    },
  };
}
