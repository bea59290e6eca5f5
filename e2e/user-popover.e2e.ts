import { beforeAll, describe, expect, test } from 'vitest';
import type { Page } from 'playwright-core';
import { DEMO_CHANNELS, DEMO_SERVER_ID } from '../local-service/src/api/demoCommunity';
import type { RunningApp } from './support/launchApp';
import { twoPeople } from './support/twoPeople';
import { waitFor } from './support/waitFor';

// Alice (the owner of the demo server) and Bob in two instances of the app, each with its own
// desktop services; one local-service between them.
const BOB_ID = '1000000000000000002';
const DMITRY_ID = '1000000000000000011';

const memberRow = (page: Page, userId: string) => page.locator(`.ServerMemberRow[data-member-id="${userId}"]`);
const card = (page: Page) => page.locator('.UserPopoverCard');
// Polled from here: the page's policy forbids the string evaluation that Playwright's waitForFunction polls with.
const pathOf = (page: Page) => page.evaluate(() => location.pathname);

/** The right panel's member screen of the open server. */
async function openMembers(page: Page): Promise<void> {
  await page.locator('[data-mobile-right-toggle] button').click();
  await page.getByRole('button', { name: /Участники/ }).click();
  await memberRow(page, BOB_ID).waitFor();
}

describe('the user popover and member moderation', () => {
  // Both start on the server's first channel.
  const people = twoPeople({
    signedIn: true,
    whenSignedIn: (app) => waitFor('the first channel', async () => (await pathOf(app.page)) === `/${DEMO_SERVER_ID}/${DEMO_CHANNELS.general}`),
  });
  let alice: RunningApp;
  let bob: RunningApp;

  beforeAll(() => {
    ({ alice, bob } = people);
  });

  test("clicking a member opens their card with name and handle; the owner's tag for Bob reaches Bob's window", async () => {
    await openMembers(alice.page);
    await memberRow(alice.page, DMITRY_ID).click();
    await expect.poll(() => card(alice.page).getAttribute('data-user-id')).toBe(DMITRY_ID);
    expect(await card(alice.page).textContent()).toContain('Дмитрий');
    expect(await card(alice.page).textContent()).toContain('@dmitry');
    // A member's card shows both voice grants, each saying whether it is granted.
    await card(alice.page).getByRole('img', { name: /^Group Voice — (доступен|недоступен)$/ }).waitFor();
    await card(alice.page).getByRole('img', { name: /^Global Voice — (доступен|недоступен)$/ }).waitFor();
    // The card lies over the rows below it: Escape closes it.
    await alice.page.keyboard.press('Escape');
    await card(alice.page).waitFor({ state: 'detached' });

    await memberRow(alice.page, BOB_ID).click();
    await expect.poll(() => card(alice.page).getAttribute('data-user-id')).toBe(BOB_ID);
    await card(alice.page).getByRole('button', { name: 'добавить тег' }).click();
    const input = card(alice.page).getByRole('textbox', { name: 'Тег участника' });
    await input.fill('  Капитан  ');
    await input.press('Enter');
    await card(alice.page).locator('.TagChip', { hasText: 'Капитан' }).waitFor();
    await alice.page.screenshot({ path: 'artifacts/e2e/user-popover.png' });

    await openMembers(bob.page);
    await expect.poll(() => memberRow(bob.page, BOB_ID).textContent()).toContain('Капитан');
    // Bob's own card lets him change his tag; Alice's card does not let him change hers.
    await memberRow(bob.page, BOB_ID).click();
    await card(bob.page).locator('button.TagChip', { hasText: 'Капитан' }).waitFor();
    await memberRow(bob.page, '1000000000000000001').click();
    await expect.poll(() => card(bob.page).getAttribute('data-user-id')).toBe('1000000000000000001');
    expect(await card(bob.page).getByRole('button', { name: 'добавить тег' }).count()).toBe(0);
  });

  test("going to another channel closes the card; the card's message button opens the conversation", async () => {
    await alice.page.locator('.ChannelList').getByRole('link', { name: /^history/ }).click();
    await card(alice.page).waitFor({ state: 'detached' });

    await memberRow(alice.page, BOB_ID).click();
    await card(alice.page).getByRole('button', { name: 'Написать сообщение' }).click();
    await card(alice.page).waitFor({ state: 'detached' });
    await expect.poll(() => pathOf(alice.page)).toMatch(/^\/direct\//);
    await alice.page.goBack();
    await expect.poll(() => pathOf(alice.page)).toBe(`/${DEMO_SERVER_ID}/${DEMO_CHANNELS.history}`);
    // The server page starts again on its panel's first screen.
    await alice.page.getByRole('button', { name: /Участники/ }).click();
    await memberRow(alice.page, BOB_ID).waitFor();
  });

  test("the owner mutes Bob for everyone from the member menu; both windows follow", async () => {
    await memberRow(alice.page, BOB_ID).click({ button: 'right' });
    // The menu holds Bob's volume for this listener beside the local mute.
    await alice.page.locator('.MenuCustomItem').getByRole('slider', { name: 'Громкость участника' }).waitFor();
    await alice.page.getByRole('menuitem', { name: 'Заглушить для всех' }).click();
    await memberRow(alice.page, BOB_ID).click({ button: 'right' });
    await alice.page.getByRole('menuitem', { name: 'Снять заглушение' }).waitFor();
    await alice.page.keyboard.press('Escape');
    await memberRow(bob.page, '1000000000000000001').click({ button: 'right' });
    // Bob may try: the service refuses, and the refusal is shown.
    await bob.page.getByRole('menuitem', { name: 'Заглушить для всех' }).click();
    await bob.page.locator('.Toast', { hasText: 'Недостаточно прав, чтобы заглушить этого участника' }).waitFor();
  });

  test('collapse-all folds every channel and, with all folded, unfolds them', async () => {
    const button = (name: string) => alice.page.getByRole('button', { name });
    await button('Свернуть все каналы').click();
    await button('Показать все каналы').waitFor();
    await button('Показать все каналы').click();
    await button('Свернуть все каналы').waitFor();
  });
});
