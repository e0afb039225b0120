// The browser draws the title as the desktop does: the page at the desktop window's size and the
// desktop program's headless screenshot of the same moment, in both languages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { loadGame, openPage, pictureDistance, shot, sleep, startSession } from './support.mjs';

const binary = process.env.RAVELUNE_BINARY;
const kTitleAt = 8;  // seconds after the first frame: the title's opening is over

function desktopTitle(language) {
  const dir = mkdtempSync(join(tmpdir(), 'ravelune-title-'));
  try {
    writeFileSync(join(dir, 'script.txt'), `wait ${kTitleAt}\nshot title\n`);
    execFileSync(binary, ['--headless', '--script', join(dir, 'script.txt'), '--screenshot-dir', dir,
                          '--data-dir', join(dir, 'data'), '--lang', language, '--ads', 'none'],
                 { stdio: 'pipe', timeout: 120000 });
    return readFileSync(join(dir, 'title.png'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test('the title in the browser is the desktop\'s title', { timeout: 240000, skip: !binary && 'RAVELUNE_BINARY unset' },
     async (t) => {
  const { browser, url } = await startSession(t);
  for (const language of ['en', 'ko']) {
    const context = await browser.createBrowserContext();
    const { page, problems } = await openPage(context, { viewport: { width: 480, height: 780 }, language });
    await loadGame(page, url);
    await sleep(kTitleAt);
    const file = await shot(page, `title-${language}`);
    const distance = await pictureDistance(page, readFileSync(file), desktopTitle(language));
    t.diagnostic(`${language}: mean channel difference ${JSON.stringify(distance)}`);
    assert.ok(distance.mean !== undefined, `the same size: ${JSON.stringify(distance)}`);
    // Twinkling stars and drifting light differ from run to run; a wrong or missing picture,
    // text or font is far more.
    assert.ok(distance.mean < 6, `${language}: the browser's title differs by ${distance.mean}`);
    assert.deepEqual(problems, []);
    await context.close();
  }
});
