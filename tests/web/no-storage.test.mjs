// Without the browser's storage (a private window, no quota) the game still runs and tells the
// player once that progress is not being saved.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { loadGame, locate, openPage, pointer, readPrefs, shot, sleep, startSession } from './support.mjs';

test('without storage the game runs and says progress is not saved', { timeout: 120000 }, async (t) => {
  const { browser, url } = await startSession(t);
  const { page, problems } = await openPage(browser.defaultBrowserContext(), { viewport: { width: 480, height: 780 } });
  await page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
  await loadGame(page, url);
  assert.equal(await page.evaluate(() => window.raveluneReady), true, 'the game starts');
  await sleep(7);
  await pointer(page, false).tap('384 1012');  // START: the first thing the game stores
  let shown = false;
  for (let i = 0; i < 50 && !shown; ++i) {
    await sleep(0.2);
    shown = await locate(page, 'Notice/UIResolution/SaveNotice/Panel').then(() => true, () => false);
  }
  await shot(page, 'no-storage-notice');
  assert.ok(shown, 'the notice shows');
  assert.equal(await readPrefs(page), null, 'nothing was written');
  assert.deepEqual(problems, []);
});
