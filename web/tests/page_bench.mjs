// SPDX-License-Identifier: GPL-3.0-or-later
// How long the page's engine takes for one unpaced card (Mary + John, the
// names of BM_WholeCard) in headless Chromium: the median of several cards,
// the text included, after one card to warm up. Measured, never asserted.
//
// Usage: node page_bench.mjs PAGE_DIR [CARDS]
import { embedDone, openPage, pageFolder, withBrowser } from './browser.mjs';

const folder = pageFolder();
const cards = Number(process.argv[3] ?? 9);

await withBrowser(folder, async (browser, origin) => {
  const page = await openPage(browser, `${origin}/embed.html#to=Mary&from=John`);
  await embedDone(page);
  const times = await page.evaluate(async (n) => {
    const { Painting } = await import('./lumigram.js');
    const canvas = document.createElement('canvas');
    const out = [];
    for (let k = 0; k < n; ++k) {
      const start = performance.now();
      await new Painting(canvas, 'Mary', 'John', null, 0).done;
      out.push(performance.now() - start);
    }
    return out;
  }, cards);
  times.sort((a, b) => a - b);
  console.log(`unpaced card in Chromium: median ${times[times.length >> 1].toFixed(1)} ms of ${cards} ` +
    `(min ${times[0].toFixed(1)}, max ${times[times.length - 1].toFixed(1)})`);
});
