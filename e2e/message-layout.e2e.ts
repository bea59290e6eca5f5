import type { Page } from 'playwright-core';
import { afterAll, afterEach, beforeAll, describe, expect, test, type TestContext } from 'vitest';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import { startLocalService, type LocalService } from '../local-service/src/service';
import { apiSessionToken } from './support/apiSession';
import { reportOutputOnFailure } from './support/appWindow';
import type { RunningApp } from './support/launchApp';
import { launchSignedOut, signInSeeded, signOutAndStop } from './support/seededSignIn';
import { json } from './support/serviceCalls';
import { themeScreenshots } from './support/themeScreenshots';

// Alice in the real app reads the general channel while she and Bob write to it through the API:
// her own messages stand on the right, Bob's on the left.
const feed = (page: Page) => page.getByTestId('channel-feed');
const message = (page: Page, id: string) => feed(page).locator(`[data-message-id="${id}"]`);

/** Where a message's bubble and its group's avatar stand within the feed, settled over two frames. */
function placement(page: Page, id: string) {
  return page.evaluate(async (id) => {
    await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
    const item = document.querySelector(`[data-message-id="${id}"]`)!;
    const bubble = item.querySelector('.PostBubble')!.getBoundingClientRect();
    const avatar = item.closest('.MessageGroup')!.querySelector('.MessageGroup-avatar')!.getBoundingClientRect();
    const area = document.querySelector('[data-virtuoso-scroller="true"]')!.getBoundingClientRect();
    return { bubbleLeft: bubble.left - area.left, bubbleRight: area.right - bubble.right, avatarLeft: avatar.left - area.left, avatarRight: area.right - avatar.right };
  }, id);
}

describe('own messages and others\' in the feed', () => {
  let service: LocalService;
  let alice: RunningApp;
  const post = async (email: string, content: string): Promise<string> => {
    const token = await apiSessionToken(service, email);
    const reply = await json('POST', `${service.apiUrl}/api/v1/channels/${DEMO_CHANNELS.general}/messages`, { server_id: DEMO_SERVER_ID, channel_id: DEMO_CHANNELS.general, content, nonce: email }, token);
    return String(reply.message_id);
  };

  beforeAll(async () => {
    service = await startLocalService({ log: () => undefined });
    alice = await launchSignedOut(service);
  });
  afterEach((context: TestContext) => reportOutputOnFailure(context, alice));
  afterAll(async () => {
    await signOutAndStop(alice);
    await service?.close();
  });

  test('Alice\'s messages are mirrored to the right, Bob\'s stay on the left', async () => {
    const bobs = await post('bob@vorn.example', 'Привет! Как дела?');
    const own = await post('alice@vorn.example', 'Всё хорошо, спасибо.\nА у тебя?');
    await signInSeeded(alice.page, 'alice@vorn.example');
    await alice.page.locator('.ChannelList').getByRole('link', { name: /^general/ }).click();
    await message(alice.page, own).waitFor();
    await message(alice.page, bobs).waitFor();

    const mine = await placement(alice.page, own);
    const theirs = await placement(alice.page, bobs);
    // Each group hugs its own side: its avatar at the edge, its bubbles next to it.
    expect(mine.avatarRight).toBeLessThan(40);
    expect(mine.bubbleRight).toBeLessThan(mine.bubbleLeft);
    expect(mine.bubbleRight).toBeGreaterThan(mine.avatarRight);
    expect(theirs.avatarLeft).toBeLessThan(40);
    expect(theirs.bubbleLeft).toBeLessThan(theirs.bubbleRight);
    expect(theirs.bubbleLeft).toBeGreaterThan(theirs.avatarLeft);
    expect(await message(alice.page, own).getAttribute('data-self')).not.toBeNull();
    expect(await message(alice.page, bobs).getAttribute('data-self')).toBeNull();
    await themeScreenshots(alice.page, 'message-layout');
  });

  test('the avatar of a group taller than the feed stays just above the feed\'s lower edge', async () => {
    const long = Array.from({ length: 80 }, (_, line) => `строка ${line + 1}`).join('\n');
    const id = await post('bob@vorn.example', long);
    await message(alice.page, id).waitFor();
    // Scrolled up into the middle of the long message: its group reaches below the feed. The feed
    // may still be following its newest message when this one arrives, so the scroll is repeated
    // until the group does reach below.
    const measure = () => alice.page.evaluate(async (id) => {
      const scroller = document.querySelector<HTMLElement>('[data-virtuoso-scroller="true"]')!;
      const item = document.querySelector(`[data-message-id="${id}"]`)!;
      scroller.scrollTop += item.getBoundingClientRect().top - scroller.getBoundingClientRect().top - 100;
      await new Promise((painted) => requestAnimationFrame(() => requestAnimationFrame(painted)));
      const avatar = item.closest('.MessageGroup')!.querySelector('.MessageGroup-avatar')!.getBoundingClientRect();
      const group = item.closest('.MessageGroup')!.getBoundingClientRect();
      const area = scroller.getBoundingClientRect();
      return { belowEdge: group.bottom - area.bottom, avatarGap: area.bottom - avatar.bottom };
    }, id);
    await expect.poll(async () => (await measure()).belowEdge).toBeGreaterThan(0);
    const gap = await measure();
    expect(gap.belowEdge).toBeGreaterThan(0);
    expect(gap.avatarGap).toBeCloseTo(24, 0);
    await themeScreenshots(alice.page, 'message-layout-sticky-avatar');
  });
});
