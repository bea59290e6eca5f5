// The page's side of the native bridge. Injected at document creation into the main
// frame's main world, right after Qt's qwebchannel.js; the shell calls this function with
// its settings: { object, os, assetBase, services }.
(function installBridge(settings) {
  'use strict';
  if (window.__VORN__) return;

  // Call ids carry a per-document prefix so that a late answer meant for an earlier
  // document (before a reload) can never settle a call of this one.
  const documentKey = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join('');
  let lastCall = 0;
  let lastListener = 0;
  const pending = new Map(); // call id -> { resolve, reject }
  const listeners = new Map(); // event name -> Map(listener id -> handler)
  const waiting = []; // calls made before the channel was ready
  let bridge = null;

  function deliver(event, payload) {
    const handlers = listeners.get(event);
    if (!handlers) return;
    for (const [id, handler] of [...handlers]) {
      try {
        handler({ event, id, payload });
      } catch (error) {
        queueMicrotask(() => {
          throw error;
        });
      }
    }
  }

  function settle(callId, ok, jsonText) {
    const call = pending.get(callId);
    if (!call) return;
    pending.delete(callId);
    let value;
    try {
      value = JSON.parse(jsonText);
    } catch (error) {
      call.reject(error);
      return;
    }
    if (ok) call.resolve(value);
    else call.reject(value);
  }

  // Resolves with the command's JSON value; rejects with its error string (a plain
  // string), or with an exception object when the arguments cannot be sent.
  function invoke(cmd, args) {
    return new Promise((resolve, reject) => {
      const call = [`${documentKey}:${++lastCall}`, String(cmd), JSON.stringify(args === undefined ? {} : args)];
      pending.set(call[0], { resolve, reject });
      if (bridge) bridge.invoke(...call);
      else waiting.push(call);
    });
  }

  // The handler gets { event, id, payload }; resolves with a function that removes it.
  function listen(event, handler) {
    if (typeof handler !== 'function') return Promise.reject(new TypeError('listen: handler must be a function'));
    const name = String(event);
    const id = ++lastListener;
    if (!listeners.has(name)) listeners.set(name, new Map());
    listeners.get(name).set(id, handler);
    return Promise.resolve(() => {
      const handlers = listeners.get(name);
      if (handlers && handlers.delete(id) && handlers.size === 0) listeners.delete(name);
    });
  }

  // Delivers the event to the page's listeners, with the payload as JSON would carry it.
  function emit(event, payload) {
    return new Promise((resolve) => resolve(JSON.parse(JSON.stringify(payload === undefined ? null : payload)))).then(
      (value) => deliver(String(event), value),
    );
  }

  new QWebChannel(qt.webChannelTransport, (channel) => {
    bridge = channel.objects[settings.object];
    bridge.answered.connect(settle);
    bridge.emitted.connect((event, payloadText) => deliver(event, JSON.parse(payloadText)));
    for (const call of waiting.splice(0)) bridge.invoke(...call);
  });

  Object.defineProperty(window, '__VORN__', {
    value: Object.freeze({
      invoke,
      listen,
      emit,
      os: Object.freeze({ ...settings.os }),
      assetBase: settings.assetBase,
      services: Object.freeze({ ...settings.services }),
    }),
  });
})
