// SPDX-License-Identifier: GPL-3.0-or-later
// A card's link as the friend who opens it meets it, in Chromium or Firefox
// ESR: the greeting heading and title, the card painted paced with the form
// folded below it, the card and its buttons in the window at 1280 x 800,
// 1280 x 720 and on a phone, a tap showing it full screen, Share or Copy
// link, the PNG saved under the card's name, no accessibility problem, and
// the page installable and again with its server gone (the service worker's
// copy).
//
// Usage: node greeting_test.mjs chromium|firefox PAGE_DIR
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Checks, accessibilityProblems, pageFolder, withBrowser } from './browser.mjs';
import { cardFileName } from '../page/greeting.js';

// The page's English words, from the table the page reads.
const ENGLISH = JSON.parse(readFileSync(new URL('../../translations/languages.json', import.meta.url))).languages[0].page;
const kind = process.argv[2];
const folder = pageFolder(process.argv[3], kind);
const checks = new Checks();
const FRAGMENT = 'to=Mary&from=John&year=2027';
const HEADING = 'A card for Mary from John';
const FILE_NAME = 'Card for Mary from John.png';

// The file names of cards: characters unsafe in file names (and direction
// marks that would disguise the extension) replaced, long names cut.
function fileNames() {
  const rows = [
    ['Mary', 'John', 'Card for Mary from John.png'],
    ['  Mary ', '', 'Card for Mary.png'],
    ['', 'John', 'Card from John.png'],
    ['', '', 'Lumigram card.png'],
    ['A/B\\C', 'D:E', 'Card for A_B_C from D_E.png'],
    ['<x>|"?*', 'tab\there', 'Card for _x_____ from tab_here.png'],
    ['evil\u202egnp.exe', 'x', 'Card for evil_gnp.exe from x.png'],
    ['Zoë 🎄', '美咲', 'Card for Zoë 🎄 from 美咲.png'],
  ];
  const wrong = rows.filter(([to, from, name]) => cardFileName({ to, from }, ENGLISH) !== name)
    .map(([to, from]) => cardFileName({ to, from }, ENGLISH));
  checks.expect(wrong.length === 0, `cards' file names (${rows.length} rows; wrong: ${JSON.stringify(wrong)})`);
  const long = cardFileName({ to: '€'.repeat(99), from: 'Ł' }, ENGLISH);
  const bytes = new TextEncoder().encode(long).length;
  checks.expect(long.startsWith('Card for €€') && long.endsWith('€.png') && bytes <= 210,
    `the longest names give a name a file system takes (${bytes} bytes)`);
}

const state = (page) => page.evaluate(() => document.body.dataset.state);
const untilState = (page, wanted) =>
  page.waitForFunction((w) => document.body.dataset.state === w, { timeout: 60000 }, wanted);

// Opens the link and lets the paced card show, then finishes it at once.
async function openAndFinish(page, url) {
  if (url) await page.goto(url);
  await untilState(page, 'painting');
  await page.click('#finish');
  await untilState(page, 'painted');
}

// Where the card and its buttons are, and what the window shows.
function layout(page) {
  return page.evaluate(() => {
    const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    return {
      width: innerWidth,
      height: innerHeight,
      scrollX: document.scrollingElement.scrollWidth - innerWidth,
      card: box('card'),
      buttons: box('card-actions'),
    };
  });
}

function fits(at, shown) {
  const inside = (r) => r.top >= 0 && r.left >= 0 && r.bottom <= shown.height && r.right <= shown.width;
  checks.expect(inside(shown.card) && inside(shown.buttons) && shown.scrollX <= 0 && shown.card.width >= 0.45 * at[0],
    `at ${at.join(' x ')} the card and its buttons are in the window (card ${Math.round(shown.card.width)} x ${
      Math.round(shown.card.height)}, buttons end at ${Math.round(shown.buttons.bottom)})`);
}

// The greeting at 1280 x 800, its folded form, the fit at two heights.
async function greeting(page) {
  const seen = await page.evaluate(() => {
    const maker = document.getElementById('maker');
    return {
      heading: document.querySelector('h1').textContent,
      title: document.title,
      folded: !maker.open && !document.getElementById('names').checkVisibility(),
      summary: maker.querySelector('summary').textContent,
      below: Boolean(document.getElementById('card').compareDocumentPosition(maker) & Node.DOCUMENT_POSITION_FOLLOWING),
    };
  });
  checks.expect(seen.heading === HEADING && seen.title === HEADING,
    `the link greets: heading "${seen.heading}", title "${seen.title}"`);
  checks.expect(seen.folded && seen.below && seen.summary === 'Make your own card',
    `"Make your own card" is folded below the card (${JSON.stringify(seen)})`);
  checks.expect((await state(page)) === 'painting', 'the card is painted paced');
  await page.click('#finish');
  await untilState(page, 'painted');
  for (const at of [[1280, 800], [1280, 720]]) {
    await page.setViewport({ width: at[0], height: at[1] });
    fits(at, await layout(page));
  }
  await page.setViewport({ width: 1280, height: 800 });
  await page.click('#maker summary');
  const unfolded = await page.evaluate(() => ({
    shown: document.getElementById('names').checkVisibility(),
    names: [document.getElementById('to').value, document.getElementById('from').value],
  }));
  checks.expect(unfolded.shown && unfolded.names.join('|') === 'John|Mary',
    `a click unfolds the form, ready for a card in reply (${JSON.stringify(unfolded)})`);
}

// Where the browser has no Web Share API (desktop Linux browsers have none),
// "Copy link" is offered.
async function copyOffered(page) {
  const shown = await page.evaluate(() => ['share', 'copy'].map((id) => !document.getElementById(id).hidden));
  checks.expect(!shown[0] && shown[1], `without the Web Share API: "Copy link", no "Share" (${shown})`);
}

// "Download PNG" saves the card's PNG under its name.
async function download(page, downloads) {
  await page.click('#download');
  const path = join(downloads, FILE_NAME);
  let png = null;
  for (let k = 0; k < 600 && !png; ++k) {
    // The browser writes a partial file first and renames it when done.
    if (existsSync(path)) png = readFileSync(path);
    else await new Promise((r) => setTimeout(r, 50));
  }
  const whole = png && png.subarray(1, 4).toString() === 'PNG' && png.subarray(-8, -4).toString() === 'IEND';
  checks.expect(whole, `"Download PNG" saves "${FILE_NAME}" (found: ${readdirSync(downloads).join(', ')})`);
}

async function accessible(page) {
  const violations = await accessibilityProblems(page);
  checks.expect(violations.length === 0, `axe-core finds no accessibility problem (${violations.join('; ')})`);
}

// On a phone the card fits; a tap shows it full screen, another leaves.
async function phone(browser, origin) {
  const page = await browser.newPage();
  const touch = kind === 'chromium';  // Firefox's WebDriver BiDi has no touch screen to emulate
  await page.setViewport({ width: 390, height: 844, ...(touch && { isMobile: true, hasTouch: true }) });
  await openAndFinish(page, `${origin}/index.html#${FRAGMENT}`);
  fits([390, 844], await layout(page));
  const tap = () => (touch ? page.tap('#card') : page.click('#card'));
  const full = () => page.evaluate(() => {
    const frame = document.getElementById('card-frame');
    return document.fullscreenElement === frame || frame.classList.contains('full');
  });
  // Full screen fills the viewport the browser gives it; Firefox resizes the
  // viewport after it sets fullscreenElement, so wait for the layout to settle.
  const fills = () => {
    const width = document.getElementById('card').getBoundingClientRect().width;
    return Math.round(width) === Math.round(Math.min(innerWidth, (innerHeight * 4) / 3));
  };
  await tap();
  await page.waitForFunction(() => document.fullscreenElement || document.querySelector('.full'));
  await page.waitForFunction(fills, { timeout: 10000 }).catch(() => {});
  const shown = await page.evaluate(fills);
  const size = await page.evaluate(() => `${document.getElementById('card').getBoundingClientRect().width} wide in ${innerWidth} x ${innerHeight}`);
  checks.expect((await full()) && shown, `a tap shows the card full screen (${size})`);
  await tap();
  await page.waitForFunction(() => !document.fullscreenElement && !document.querySelector('.full'));
  checks.expect(!(await full()), 'another tap leaves full screen');
  await page.close();
}

// Share, where the browser offers it: a stand-in for navigator.share (no
// browser here has a share sheet) records what the page hands it.
async function share(browser, origin) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.shared = [];
    navigator.share = async (data) => {
      window.shared.push({ ...data, files: (data.files ?? []).map((f) => `${f.name} ${f.type} ${f.size}`) });
    };
    navigator.canShare = (data) => Array.isArray(data.files);
  });
  await openAndFinish(page, `${origin}/index.html#${FRAGMENT}`);
  const shown = await page.evaluate(() => ['share', 'copy'].map((id) => !document.getElementById(id).hidden));
  await page.click('#share');
  await page.waitForFunction(() => window.shared.length > 0);
  const data = await page.evaluate(() => window.shared[0]);
  checks.expect(shown[0] && !shown[1] && data.url === `${origin}/index.html#${FRAGMENT}` && data.title === HEADING &&
    data.files.length === 1 && data.files[0].startsWith(`${FILE_NAME} image/png `),
  `"Share" takes the place of "Copy link" and shares the link and the PNG (${JSON.stringify(data)})`);
  await page.close();
}

// Chromium finds the page installable (a manifest with its icons, a service
// worker) in a window that is not private; Firefox has no such check.
async function installable(browser, origin) {
  if (kind !== 'chromium') return;
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  const { errors } = await cdp.send('Page.getAppManifest');
  const found = [...installabilityErrors.map((e) => e.errorId), ...errors.map((e) => e.message)];
  checks.expect(found.length === 0, `the page can be installed on a home screen (${found})`);
  await page.close();
}

// With the page's host answering a server error, a reload shows the card from
// the worker's copy, not the error.
async function hostFailing(page, server) {
  server.answer(503);
  await page.reload();
  await openAndFinish(page);
  const heading = await page.$eval('h1', (h) => h.textContent);
  server.answer(null);
  checks.expect(heading === HEADING, `with the host answering 503, a reload greets and paints the card ("${heading}")`);
}

// With the page's server gone, a reload shows the card from the worker's copy.
async function offline(page, server) {
  await server.stop();
  await page.reload();
  await openAndFinish(page);
  const heading = await page.$eval('h1', (h) => h.textContent);
  // A file the worker does not keep is asked of the network, which is gone.
  const unkept = await page.evaluate(() => fetch('sample-card.png').then((r) => `status ${r.status}`, () => 'failed'));
  checks.expect(heading === HEADING && unkept === 'failed',
    `offline, a reload greets and paints the card again ("${heading}"; a file not kept: ${unkept})`);
}

fileNames();
await withBrowser(folder, async (browser, origin, server) => {
  const downloads = mkdtempSync(join(tmpdir(), 'lumigram-downloads-'));
  process.on('exit', () => rmSync(downloads, { recursive: true, force: true }));
  const context = await browser.createBrowserContext({
    downloadBehavior: { policy: 'allow', downloadPath: downloads },
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(`${origin}/index.html#${FRAGMENT}`);
  await untilState(page, 'painting');
  await greeting(page);
  await copyOffered(page);
  await download(page, downloads);
  await accessible(page);
  await phone(context, origin);
  await share(context, origin);
  await installable(browser, origin);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
  checks.expect(errors.length === 0, `no script or console errors (${errors})`);
  await hostFailing(page, server);
  await offline(page, server);
}, { browser: kind });
checks.finish();
