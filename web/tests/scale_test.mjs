// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of device pixel ratio 2 the page paints its card at scale 2:
// its canvas holds 1600 x 1200 pixels, shown 800 x 600, and above the
// greeting (which the browser draws) they are lumigram-card --scale 2's; on
// embed.html &scale=3 asks for 2400 x 1800.
//
// Usage: node scale_test.mjs PAGE_DIR LUMIGRAM_CARD
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Checks, embedDone, openPage, pageFolder, withBrowser } from './browser.mjs';

const folder = pageFolder();
const card = process.argv[3];
const checks = new Checks();
const GREETING_TOP = 460;  // logical rows from here down hold the text

// FNV-1a over the red, green and blue of each pixel of rows [0, rows),
// pixel(x, y) giving [r, g, b]: the same in the page and here.
const FNV = `(width, rows, pixel) => {
  let h = 0x811c9dc5;
  for (let y = 0; y < rows; ++y) {
    for (let x = 0; x < width; ++x) {
      for (const v of pixel(x, y)) h = Math.imul(h ^ v, 0x01000193) >>> 0;
    }
  }
  return h;
}`;
const fnv = eval(FNV);

// lumigram-card --scale 2's card, read from its 24-bit BMP (rows from the
// bottom, blue green red, each row padded to 4 bytes).
const work = mkdtempSync(join(tmpdir(), 'lumigram-scale-'));
try {
  const bmp = join(work, 'card.bmp');
  execFileSync(card, ['--folder', work, '--scale', '2', '--year', '2027', 'Mary', 'John', '-o', bmp],
    { env: { ...process.env, XDG_CONFIG_HOME: '/nonexistent' } });
  const bytes = readFileSync(bmp);
  const width = bytes.readInt32LE(18), height = bytes.readInt32LE(22), start = bytes.readUInt32LE(10);
  const stride = Math.ceil((width * 3) / 4) * 4;
  const expected = fnv(width, 2 * GREETING_TOP, (x, y) => {
    const at = start + (height - 1 - y) * stride + 3 * x;
    return [bytes[at + 2], bytes[at + 1], bytes[at]];
  });

  await withBrowser(folder, async (browser, origin) => {
    const page = await openPage(browser, 'about:blank');
    await page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 2 });
    await page.goto(`${origin}/embed.html#to=Mary&from=John&year=2027`);
    checks.expect(await embedDone(page) === 'painted', 'the card is painted');
    const seen = await page.evaluate((hashing, top) => {
      const canvas = document.getElementById('card');
      const rows = 2 * top;
      const a = canvas.getContext('2d').getImageData(0, 0, canvas.width, rows).data;
      const hash = eval(hashing)(canvas.width, rows, (x, y) => {
        const at = 4 * (y * canvas.width + x);
        return [a[at], a[at + 1], a[at + 2]];
      });
      const shown = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, shownWidth: shown.width, shownHeight: shown.height, hash };
    }, FNV, GREETING_TOP);
    checks.expect(width === 1600 && height === 1200, `lumigram-card --scale 2 is 1600 x 1200 (${width} x ${height})`);
    checks.expect(seen.width === 1600 && seen.height === 1200, `the canvas is 1600 x 1200 (${seen.width} x ${seen.height})`);
    checks.expect(seen.shownWidth === 800 && seen.shownHeight === 600,
      `it is shown 800 x 600 (${seen.shownWidth} x ${seen.shownHeight})`);
    checks.expect(seen.hash === expected, 'above the greeting it is lumigram-card --scale 2');

    await page.evaluate(() => { document.body.dataset.state = ''; location.hash = 'to=Mary&from=John&scale=3'; });
    checks.expect(await embedDone(page) === 'painted', 'the scale-3 card is painted');
    const size = await page.evaluate(() => [document.getElementById('card').width, document.getElementById('card').height]);
    checks.expect(size[0] === 2400 && size[1] === 1800, `&scale=3 paints 2400 x 1800 (${size})`);
  });
} finally {
  rmSync(work, { recursive: true, force: true });
}
checks.finish();
