import type { Page } from 'playwright-core';

// Live objects in the page's audio worklets, counted over CDP. Runtime.queryObjects collects
// all garbage first, so a count is what really stays. The engine shows each worklet only as a
// child session of the page, reached through Target.sendMessageToTarget.

export interface AudioWorkletObjects {
  /** Live objects over all the page's audio worklets whose prototype `prototypeExpression` names there. */
  count(prototypeExpression: string): Promise<number>;
}

interface Reply {
  result?: any;
  error?: { message: string };
}

const GROUP = 'audio-worklet-objects';

export async function audioWorkletObjects(page: Page): Promise<AudioWorkletObjects> {
  const cdp = await page.context().newCDPSession(page);
  const workers = new Set<string>();
  const replies = new Map<number, { sessionId: string; settle(reply: Reply): void }>();
  let lastId = 0;
  cdp.on('Target.attachedToTarget', ({ sessionId, targetInfo }) => targetInfo.type === 'worker' && workers.add(sessionId));
  cdp.on('Target.detachedFromTarget', ({ sessionId }) => {
    if (!sessionId) return;
    workers.delete(sessionId);
    for (const [id, waiting] of replies) if (waiting.sessionId === sessionId) settle(id, { error: { message: 'the worklet went away' } });
  });
  cdp.on('Target.receivedMessageFromTarget', ({ message }) => {
    const reply = JSON.parse(message) as Reply & { id?: number };
    if (reply.id !== undefined) settle(reply.id, reply);
  });
  function settle(id: number, reply: Reply): void {
    replies.get(id)?.settle(reply);
    replies.delete(id);
  }
  const send = (sessionId: string, method: string, params: object = {}) =>
    new Promise<any>((resolve, reject) => {
      const id = ++lastId;
      const answer = (reply: Reply) => (reply.error ? reject(new Error(`${method}: ${reply.error.message}`)) : resolve(reply.result));
      replies.set(id, { sessionId, settle: answer });
      cdp.send('Target.sendMessageToTarget', { sessionId, message: JSON.stringify({ id, method, params }) }).catch(reject);
    });
  await cdp.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: false, flatten: false });

  async function countIn(sessionId: string, prototypeExpression: string): Promise<number> {
    const scope = await send(sessionId, 'Runtime.evaluate', { expression: 'typeof registerProcessor', returnByValue: true });
    if (scope.result.value !== 'function') return 0;
    try {
      const prototype = await send(sessionId, 'Runtime.evaluate', { expression: prototypeExpression, objectGroup: GROUP });
      const found = await send(sessionId, 'Runtime.queryObjects', { prototypeObjectId: prototype.result.objectId, objectGroup: GROUP });
      const length = await send(sessionId, 'Runtime.callFunctionOn', {
        objectId: found.objects.objectId,
        functionDeclaration: 'function () { return this.length; }',
        returnByValue: true,
      });
      return length.result.value as number;
    } finally {
      // The answer holds what it found: released, the objects are free to go.
      await send(sessionId, 'Runtime.releaseObjectGroup', { objectGroup: GROUP });
    }
  }

  return {
    async count(prototypeExpression) {
      const counts = await Promise.all([...workers].map((sessionId) => countIn(sessionId, prototypeExpression)));
      return counts.reduce((sum, count) => sum + count, 0);
    },
  };
}
