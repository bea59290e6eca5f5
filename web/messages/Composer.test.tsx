import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SendMessageResult } from '../data';

vi.mock('./messageApi', () => ({ sendMessage: vi.fn(), editMessage: vi.fn() }));

const { sendMessage } = await import('./messageApi');
const { useMessagesStore } = await import('../data');
const { useSessionStore } = await import('../data/session/useSessionStore');
const { Composer } = await import('./Composer');
const send = vi.mocked(sendMessage);

const accepted = (id: string): SendMessageResult => ({ messageId: id, acceptedAt: '0', nonce: `n${id}` });

/** Each send waits for the test to answer it. */
function heldSends() {
  const answers: Array<(result: SendMessageResult) => void> = [];
  const failures: Array<(error: Error) => void> = [];
  send.mockImplementation(
    () =>
      new Promise((resolve, reject) => {
        answers.push(resolve);
        failures.push(reject);
      }),
  );
  return { answers, failures };
}

const editor = () => screen.getByRole('textbox');
function write(text: string) {
  editor().textContent = text;
  fireEvent.input(editor());
}
const enter = () => fireEvent.keyDown(editor(), { key: 'Enter' });

beforeEach(() => {
  send.mockReset();
  useSessionStore.setState({ me: { id: '7', username: 'bob' } as never });
  useMessagesStore.getState().setActiveChannelId('5');
  useMessagesStore.getState().setHasMoreAfter(false);
  render(<Composer serverId="1" channelId="5" />);
});
afterEach(cleanup);

describe('one send per composed message', () => {
  it.each<[string, (sends: ReturnType<typeof heldSends>) => Promise<void>, number]>([
    [
      'Enter pressed twice before the reply',
      async () => {
        enter();
      },
      1,
    ],
    [
      'Enter again after the reply, for a new text',
      async ({ answers }) => {
        await act(async () => answers[0](accepted('100')));
        write('и ещё');
        enter();
      },
      2,
    ],
    [
      'Enter again after a failed send, for another try',
      async ({ failures }) => {
        await act(async () => failures[0](new Error('offline')));
        enter();
      },
      2,
    ],
  ])('%s', async (_case, then, sends) => {
    const held = heldSends();
    write('привет');
    enter();
    await act(() => then(held));
    expect(send).toHaveBeenCalledTimes(sends);
  });
});
