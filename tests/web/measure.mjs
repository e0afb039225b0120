// The web build's figures in Chromium, printed, never checked: the first frame after navigation,
// the main thread's work over 10 s idle at the title and on a 20 x 20 board and per frame while
// dragging along a row of that board, and the page's memory. At a phone's viewport (touch,
// device pixel ratio 3) and a desktop's. Run: node tests/web/measure.mjs (after scripts/build-web.sh).
import { loadGame, locate, openPage, pointer, sleep, startBrowser, startSite } from './support.mjs';

const viewports = {
  phone: { width: 360, height: 740, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { width: 1280, height: 800 },
};
// A returning player in chapter 8, whose puzzle list opens on 20 x 20 puzzles.
const kChapter8 = {
  int: { iChapter: 8, iAutoX: 1, iCheckError: 1, iBColor: 0, iBgm: 1, iSound: 1, iGameNum: 0, iPopIntro: 1,
         iPopHowMain: 1, iPopHow1: 1, iPopHow2: 1, iPopHow3: 1 },
  string: { sClearInfo: '' },
};

async function measure(name, viewport) {
  const touch = !!viewport.hasTouch;
  const { server, url } = await startSite();
  const { browser, close } = await startBrowser();
  try {
    const { page } = await openPage(browser.defaultBrowserContext(), { viewport });
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const metrics = async () =>
      Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const busyOver10s = async () => {
      const a = await metrics();
      await sleep(10);
      return ((await metrics()).TaskDuration - a.TaskDuration) * 1000;
    };

    const firstFrame = await loadGame(page, url);
    console.log(`${name}: first frame ${(firstFrame * 1000).toFixed(0)} ms after navigation`);
    await sleep(8);
    console.log(`${name}: idle at the title, main thread busy ${(await busyOver10s()).toFixed(0)} ms per 10 s`);

    await page.evaluate((prefs) => {
      Module.FS.writeFile('/data/prefs.json', JSON.stringify(prefs));
      Module.ravelunePersist();
    }, kChapter8);
    await sleep(1.5);
    await loadGame(page, url);
    await sleep(8);
    const input = pointer(page, touch);
    await input.tap('384 1012');  // START
    await sleep(3.5);
    await input.tap('Screen/UIResolution/MainScreen/Content/Ui2/BtnPuzzle');
    await sleep(2);
    await input.tap('331 257');  // the list's first puzzle, its first piece
    await sleep(4);
    console.log(`${name}: idle on the 20 x 20 board, main thread busy ${(await busyOver10s()).toFixed(0)} ms per 10 s`);

    // Back and forth along a row (the board spans the design's x 224..714, y 408..898).
    const from = await locate(page, '240 700'), to = await locate(page, '700 700');
    if (touch) await page.touchscreen.touchStart(from.x, from.y);
    else {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
    }
    const before = await metrics();
    const started = Date.now();
    while (Date.now() - started < 10000) {
      const phase = ((Date.now() - started) / 1000) % 2;
      const x = from.x + (to.x - from.x) * (phase < 1 ? phase : 2 - phase);
      if (touch) await page.touchscreen.touchMove(x, from.y);
      else await page.mouse.move(x, from.y);
      await sleep(1 / 30);
    }
    const after = await metrics();
    const seconds = (Date.now() - started) / 1000;
    if (touch) await page.touchscreen.touchEnd();
    else await page.mouse.up();
    const perFrame = ((after.TaskDuration - before.TaskDuration) * 1000) / (seconds * 30);
    console.log(`${name}: dragging along a row, main thread busy ${perFrame.toFixed(2)} ms per 1/30 s frame`);
    const wasm = await page.evaluate(() => Module.HEAP8.length);
    console.log(`${name}: memory: WebAssembly ${(wasm / 1e6).toFixed(0)} MB, JavaScript heap ` +
                `${(after.JSHeapUsedSize / 1e6).toFixed(1)} MB`);
  } finally {
    await close();
    server.close();
  }
}

for (const [name, viewport] of Object.entries(viewports)) await measure(name, viewport);
