// SPDX-License-Identifier: GPL-3.0-or-later
// The page's engine paints the desktop's pixels: for each pair of names the
// canvases embed.html paints in Chromium (Picture6 as it was before the
// greeting's text) have the fingerprints lumigram-card-hashes prints for them.
//
// Usage: node sameness_test.mjs PAGE_DIR LUMIGRAM_CARD_HASHES
import { execFileSync } from 'node:child_process';
import { Checks, embedDone, openPage, pageFolder, withBrowser } from './browser.mjs';

// Latin, accents, Greek, Cyrillic, Arabic, CJK, emoji, right to left, empty,
// a markup-like name, and 100 characters together (the most allowed).
const NAMES = [
  ['Mary', 'John'],
  ['Ann', 'Bob'],
  ['Renée', 'Jürgen'],
  ['Σοφία', 'Ζήσης'],
  ['Ольга', 'محمد'],
  ['美咲', '김민준'],
  ['🎄 Noël', 'שרה'],
  ['', ''],
  ['<b>x</b> & "y"', 'a+b=c?'],
  ['x'.repeat(60), 'y'.repeat(40)],
  ['Ł'.repeat(99), '€'],
];

const folder = pageFolder();
const hashesTool = process.argv[3];
const checks = new Checks();

await withBrowser(folder, async (browser, origin) => {
  const page = await openPage(browser, `${origin}/embed.html`);
  await embedDone(page);
  for (const [to, from] of NAMES) {
    const desktop = execFileSync(hashesTool, [to, from], { encoding: 'utf8' });
    const hash = new URLSearchParams({ to, from }).toString();
    await page.evaluate((h) => { document.body.dataset.state = ''; location.hash = h; }, hash);
    const state = await embedDone(page);
    const web = await page.evaluate(async () => {
      const engine = await (await import('./lumigram.js')).loadEngine();
      return engine.UTF8ToString(engine._lumigram_hashes());
    });
    const prefixed = web.trim().split('\n').map((line) => `${to}+${from} ${line}`).join('\n');
    checks.expect(state === 'painted' && prefixed === desktop.trim(),
      `${JSON.stringify(to)} + ${JSON.stringify(from)}: canvases equal the desktop's`);
    if (prefixed !== desktop.trim()) console.log(`web:\n${prefixed}\ndesktop:\n${desktop}`);
  }
});
checks.finish();
