// One player's first visit, in the browser at one viewport: the title, START, the story and the
// help into the tutorial puzzle, solved by taps and finger drags, the clear kept over a reload,
// a picture picked in the workshop's chooser, a second tab refused, and an offline reload that
// still starts the game.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { loadGame, locate, openPage, pointer, readPrefs, shot, sleep, sourceDir, startSession }
  from './support.mjs';

const kHelp = 'Popup/UIResolution/PopupMainHelp/Content/';
const kTutorial = 'Popup/UIResolution/PopupHowtoGame/Container/Page';
const kWorkshop = 'Screen/UIResolution/WorkshopScreen/';

// A cell of the tutorial's 5 x 5 board, as a design point.
const cell = (row, column) => `${282 + 96 * column} ${458 + 96 * row}`;

// Waits until an object is on the screen (its scene may still be loading).
async function whenThere(page, path, timeout = 20) {
  const until = Date.now() + timeout * 1000;
  for (;;) {
    try {
      await locate(page, path);
      return;
    } catch (e) {
      if (Date.now() > until) throw new Error(`${path} never showed`);
      await sleep(0.2);
    }
  }
}

async function tapWhenThere(page, input, path, timeout = 20) {
  await whenThere(page, path, timeout);
  await sleep(0.4);  // a button that just appeared may still be fading in
  await input.tap(path);
}

export async function playFirstVisit(t, { name, viewport, touch, language = 'en' }) {
  const { browser, url } = await startSession(t);
  const context = browser.defaultBrowserContext();
  const { page, problems } = await openPage(context, { viewport, language });
  const seconds = await loadGame(page, url);
  t.diagnostic(`${name}: the title's first frame ${seconds.toFixed(2)} s after navigation`);
  assert.equal(await page.evaluate(() => window.raveluneReady), true, 'the game started');
  // The title becomes ready for START after its opening.
  await sleep(7);
  await shot(page, `${name}-title`);
  const input = pointer(page, touch);

  await input.tap('384 1012');  // START
  await sleep(0.5);
  assert.equal(await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state),
               'running', 'the first tap starts the sound');
  await sleep(12);
  await shot(page, `${name}-story`);
  await tapWhenThere(page, input, 'Screen/UIResolution/IntroStory/Content/BtnExit');
  await tapWhenThere(page, input, `${kHelp}Page_1/Ring`);
  await tapWhenThere(page, input, `${kHelp}Page_2/Button`);

  for (const p of [0, 1]) await tapWhenThere(page, input, `${kTutorial}${p}/BtnNext`);
  await sleep(0.5);
  await input.drag(cell(0, 2), cell(4, 2));
  await tapWhenThere(page, input, `${kTutorial}3/BtnNext`);
  await sleep(0.5);
  await input.drag(cell(0, 1), cell(2, 1));
  await sleep(0.3);
  await input.tap(cell(4, 1));
  await sleep(0.5);
  await input.drag(cell(0, 3), cell(3, 3));
  for (const [r, c] of [[3, 4], [2, 4], [1, 0]]) {
    await sleep(0.5);
    await input.tap(cell(r, c));
  }
  await sleep(0.6);
  await shot(page, `${name}-solved`);
  await tapWhenThere(page, input, `${kTutorial}9/BtnNext`);
  await sleep(5);
  await shot(page, `${name}-after-clear`);
  const cleared = (prefs) => prefs && prefs.string && String(prefs.string.sClearInfo || '').startsWith('1,');
  assert.ok(cleared(await readPrefs(page)), 'the tutorial puzzle is stored as solved');
  // Storage writes finish on their own time: wait for the last one before reloading.
  await sleep(1);

  await loadGame(page, url);
  assert.ok(cleared(await readPrefs(page)), 'the clear is still there after a reload');

  // The workshop's PICTURE opens the page's chooser, and the picture picked starts an import.
  await sleep(7);  // the title's opening
  await tapWhenThere(page, input, 'Screen/UIResolution/StartScreen/Btns/BtnWorkshop');
  await whenThere(page, `${kWorkshop}ListPanel/BtnPicture`);
  await sleep(0.5);
  await shot(page, `${name}-workshop`);
  const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }),
                                       input.tap(`${kWorkshop}ListPanel/BtnPicture`)]);
  // Both formats a player may pick: a PNG on the phone, a JPEG on the desktop.
  const picture = name.startsWith('desktop') ? 'stripes.jpg' : 'ring.png';
  await chooser.accept([join(sourceDir, 'tests/fixtures/workshop', picture)]);
  await whenThere(page, `${kWorkshop}EditPanel/ImportBar/BtnKeep`, 10);
  await shot(page, `${name}-import`);

  const second = await openPage(context, { viewport, language });
  await loadGame(second.page, url);
  assert.equal(await second.page.evaluate(() => window.raveluneRefused), true, 'a second tab refuses');
  const refusal = await second.page.$eval('#message', (m) => m.textContent);
  assert.match(refusal, language === 'ko' ? /다른 탭/ : /another tab/);
  await shot(second.page, `${name}-second-tab`);
  assert.equal(await second.page.evaluate(() => typeof Module === 'undefined'), true, 'the second tab runs no game');
  await second.page.close();

  // Offline, from the service worker's copy.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  const offlineProblems = problems.length;
  await loadGame(page, url);
  assert.equal(await page.evaluate(() => window.raveluneReady), true, 'the game starts offline');
  assert.ok(cleared(await readPrefs(page)), 'offline, the progress is there');
  problems.splice(offlineProblems);  // the offline page's own requests are the worker's business
  await page.setOfflineMode(false);

  assert.deepEqual(problems, [], 'no console error and no failed request');
}
