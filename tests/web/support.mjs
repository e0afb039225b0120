// Plays the built site in Debian's Chromium: the page served on 127.0.0.1, a browser with a
// profile of its own, the game's objects found through the page's ravelune_locate, and touches
// or mouse clicks where they are.
import { mkdtempSync, mkdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { serve } from '../../scripts/serve-web.mjs';

const here = new URL('.', import.meta.url).pathname;
export const sourceDir = resolve(here, '../..');
// Where scripts/build-web.sh builds it; tests/CMakeLists.txt defaults to the same.
export const siteDir = process.env.RAVELUNE_WEB_SITE
  || join(process.env.RAVELUNE_WEB_BUILD_DIR || join(sourceDir, 'build-web'), 'site');
// Screenshots to look at; kept after the run.
export const shotDir = process.env.RAVELUNE_WEB_SHOTS || join(siteDir, '..', 'test-shots');

export const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

export async function startSite() {
  if (!statSync(join(siteDir, 'ravelune.wasm'), { throwIfNoEntry: false }))
    throw new Error(`no web build in ${siteDir}: run scripts/build-web.sh (./run-tests does)`);
  const server = await serve(siteDir, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'ravelune-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    // Root in a container has no sandbox to drop into; the page is our own on the loopback.
    args: ['--no-sandbox', '--no-first-run', '--disable-gpu', '--mute-audio', '--no-default-browser-check'],
  });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The site and a browser for one test, both closed when the test ends.
export async function startSession(t) {
  const { server, url } = await startSite();
  const { browser, close } = await startBrowser();
  t.after(async () => {
    await close();
    server.close();
  });
  return { browser, url };
}

// A page that records what went wrong: console errors, failed or refused requests.
export async function openPage(context, { viewport, language = 'en' }) {
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
    Object.defineProperty(navigator, 'languages', { get: () => [lang] });
  }, language);
  await page.setViewport(viewport);
  return { page, problems };
}

// Loads the page and waits for the game's first frame; the seconds it took.
export async function loadGame(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.raveluneReady === true || window.raveluneRefused === true ||
                             window.raveluneStopped === true,
                             { timeout: 60000, polling: 50 });
  return (Date.now() - started) / 1000;
}

// Where an object path or a design point ("x y", 768 x 1248) is on the page, in CSS pixels.
export async function locate(page, what) {
  const answer = await page.evaluate((w) => Module.ccall('ravelune_locate', 'string', ['string'], [w]), what);
  if (!answer) throw new Error(`nothing to tap at ${what}`);
  const [x, y] = answer.split(' ').map(Number);
  return { x, y };
}

// Taps and drags by touch (a phone) or with the mouse.
export function pointer(page, touch) {
  return {
    async tap(what) {
      const p = await locate(page, what);
      // A finger rests on the glass for some frames, as a real tap does (the game reads a
      // press and its release in different frames, and a busy machine has slow frames).
      if (touch) {
        await page.touchscreen.touchStart(p.x, p.y);
        await sleep(0.2);
        await page.touchscreen.touchEnd();
      } else {
        await page.mouse.click(p.x, p.y, { delay: 200 });
      }
    },
    async drag(from, to, seconds = 0.4) {
      const a = await locate(page, from), b = await locate(page, to);
      const steps = 8;
      if (touch) await page.touchscreen.touchStart(a.x, a.y);
      else { await page.mouse.move(a.x, a.y); await page.mouse.down(); }
      for (let i = 1; i <= steps; ++i) {
        await sleep(seconds / steps);
        const x = a.x + (b.x - a.x) * i / steps, y = a.y + (b.y - a.y) * i / steps;
        if (touch) await page.touchscreen.touchMove(x, y);
        else await page.mouse.move(x, y);
      }
      if (touch) await page.touchscreen.touchEnd();
      else await page.mouse.up();
    },
  };
}

export async function readPrefs(page) {
  return page.evaluate(() => {
    try {
      return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/data/prefs.json')));
    } catch (e) {
      return null;
    }
  });
}

export async function shot(page, name) {
  mkdirSync(shotDir, { recursive: true });
  const file = join(shotDir, `${name}.png`);
  writeFileSync(file, await page.screenshot());
  // The capture holds the page's frames for a moment; input right after it can be lost.
  await sleep(0.5);
  return file;
}

// How far two PNG pictures of one size are apart: the mean difference of a colour channel
// (0 to 255), measured in the browser, which decodes them.
export async function pictureDistance(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = async (data) => {
      const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await load(a), await load(b)];
    if (x.width !== y.width || x.height !== y.height) return { size: [x.width, x.height, y.width, y.height] };
    let sum = 0, count = 0;
    for (let i = 0; i < x.data.length; i += 4)
      for (let c = 0; c < 3; ++c, ++count) sum += Math.abs(x.data[i + c] - y.data[i + c]);
    return { mean: sum / count };
  }, pngA.toString('base64'), pngB.toString('base64'));
}
