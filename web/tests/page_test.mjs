// SPDX-License-Identifier: GPL-3.0-or-later
// index.html and embed.html in Chromium as a visitor meets them: a link paints
// its card (paced, finished at once on request) and the fields show its names
// as typed, swapped for a reply; a name that looks like markup stays text;
// names too long are refused with the program's message; the link's year and
// greeting language are the card's; "Copy link", "Download PNG"; the keyboard alone; a phone-sized
// screen; an accessibility check (axe-core); the page loads nothing but its
// own files; the whole page's size.
//
// Usage: node page_test.mjs PAGE_DIR
import { readFileSync, readdirSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { Checks, accessibilityProblems, embedDone, openPage, pageFolder, withBrowser } from './browser.mjs';

const folder = pageFolder();
const checks = new Checks();
const MAX_PAGE_BYTES = 1.5 * 1024 * 1024;
const MARKUP_NAME = '<img src=x onerror=alert(1)>';

// A fingerprint of the card canvas's pixels as the page shows them.
function canvasPrint(page) {
  return page.evaluate(() => {
    const c = document.getElementById('card');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let h = 2166136261;
    for (let k = 0; k < data.length; ++k) h = Math.imul(h ^ data[k], 16777619) >>> 0;
    return h;
  });
}

const messageOf = (page) => page.$eval('#message', (e) => e.textContent);
const waitForMessage = (page, text, timeout = 30000) =>
  page.waitForFunction((t) => document.getElementById('message').textContent.includes(t), { timeout }, text);

async function embedPrint(browser, origin, fragment) {
  const page = await openPage(browser, `${origin}/embed.html#${fragment}`);
  await embedDone(page);
  const print = await canvasPrint(page);
  await page.close();
  return print;
}

// A link paints its card paced; "Finish now" shows the same card embed.html
// paints at once.
async function linkPaintsPaced(browser, origin) {
  const fragment = 'to=Mary&from=John&year=2027';
  const errors = [];
  const page = await openPage(browser, `${origin}/index.html#${fragment}`, errors);
  await waitForMessage(page, 'Painting');
  // Pictures of the canvas until three differ or the painting ends: however
  // slow the machine, a paced card shows several on its way.
  const frames = new Set();
  const deadline = Date.now() + 60000;
  while (frames.size < 3 && Date.now() < deadline && !(await page.$eval('#finish', (b) => b.disabled))) {
    frames.add(await canvasPrint(page));
    await new Promise((r) => setTimeout(r, 50));
  }
  checks.expect(frames.size >= 3, `the paced card shows the painting grow (${frames.size} different pictures)`);
  checks.expect(!(await page.$eval('#finish', (b) => b.disabled)), '"Finish now" is offered while painting');
  await page.click('#finish');
  await waitForMessage(page, 'The card is painted');
  const fields = await page.evaluate(() => ['to', 'from', 'year'].map((id) => document.getElementById(id).value));
  checks.expect(fields.join('|') === 'John|Mary|2027', `the fields are ready for a card in reply (${fields})`);
  checks.expect((await canvasPrint(page)) === (await embedPrint(browser, origin, fragment)),
    'the finished card equals the one embed.html paints');
  checks.expect(errors.length === 0, `no script errors (${errors})`);
  return page;
}

async function copyAndDownload(browser, origin, page) {
  await browser.defaultBrowserContext().overridePermissions(origin, ['clipboard-read', 'clipboard-sanitized-write']);
  await page.click('#copy');
  await waitForMessage(page, 'copied');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  checks.expect(copied === `${origin}/index.html#to=Mary&from=John&year=2027`, `"Copy link" copies the link (${copied})`);

  const downloads = mkdtempSync(join(tmpdir(), 'lumigram-downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await page.click('#download');
  let png = null;
  for (const deadline = Date.now() + 60000; !png && Date.now() < deadline;) {
    await new Promise((r) => setTimeout(r, 100));
    const done = readdirSync(downloads).filter((f) => f.endsWith('.png'));
    if (done.length > 0) png = readFileSync(join(downloads, done[0]));
  }
  const size = png ? [png.readUInt32BE(16), png.readUInt32BE(20)] : [];
  checks.expect(png && png.subarray(1, 4).toString() === 'PNG' && size.join('x') === '800x600',
    `"Download PNG" saves an 800 x 600 PNG (${size.join('x')})`);
  rmSync(downloads, { recursive: true, force: true });
}

// Names from the link are only ever text.
async function markupStaysText(browser, origin) {
  const dialogs = [];
  const page = await browser.newPage();
  page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss(); });
  const fragment = new URLSearchParams({ to: MARKUP_NAME, from: '"><script>alert(2)</script>' }).toString();
  await page.goto(`${origin}/index.html#${fragment}`);
  await waitForMessage(page, 'Painting');
  await page.keyboard.press('Escape');
  await waitForMessage(page, 'The card is painted');
  const shown = await page.evaluate(() => ({
    from: document.getElementById('from').value,
    images: document.querySelectorAll('img').length,
    scripts: document.querySelectorAll('script').length,
  }));
  checks.expect(shown.from === MARKUP_NAME && shown.images === 0 && shown.scripts === 1 && dialogs.length === 0,
    `a name like markup shows as typed and runs nothing (${JSON.stringify(shown)}, dialogs ${dialogs})`);
  await page.close();
}

async function longNamesRefused(browser, origin) {
  const page = await openPage(browser, `${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  await page.type('#to', 'a'.repeat(60));
  await page.type('#from', 'b'.repeat(41));
  await page.click('#paint');
  await waitForMessage(page, 'Cannot paint');
  const said = await messageOf(page);
  checks.expect(said.includes('longer than 100 characters; shorten them'), `101 characters are refused: "${said}"`);
  const embed = await openPage(browser, `${origin}/embed.html#to=${'a'.repeat(60)}&from=${'b'.repeat(41)}`);
  checks.expect((await embedDone(embed)) === 'refused', 'embed.html refuses them too');
  await embed.close();
  await page.close();
}

// A link whose year is no whole number from 1 to 9999, or whose name does not
// decode, paints no card: it is refused with the page's message, on both pages.
async function badLinksRefused(browser, origin) {
  const cases = [
    ['to=Mary&from=John&year=1e309', 'the New Year must be from 1 to 9999'],
    ['to=Mary&from=John&year=0x7e7', 'the New Year must be from 1 to 9999'],
    ['to=Mary&from=John&year=2027.5', 'the New Year must be from 1 to 9999'],
    ['to=Mary&from=John&year=%2B2027', 'the New Year must be from 1 to 9999'],
    ['to=Mary&from=John&year=0', 'the New Year must be from 1 to 9999'],
    ['to=%E0%A4%A&from=John', "the link's friend's name is not UTF-8 text"],
    ['to=Mary&from=%FF', "the link's own name is not UTF-8 text"],
  ];
  for (const [fragment, reason] of cases) {
    const embed = await openPage(browser, `${origin}/embed.html#${fragment}`);
    const state = await embedDone(embed);
    const said = await messageOf(embed);
    checks.expect(state === 'refused' && said.includes(reason), `embed.html#${fragment} is refused: "${said}"`);
    await embed.close();
  }
  for (const [fragment, reason] of [cases[0], cases[5]]) {
    const page = await openPage(browser, `${origin}/index.html#${fragment}`);
    await waitForMessage(page, 'Cannot paint');
    const said = await messageOf(page);
    checks.expect(said.includes(reason), `index.html#${fragment} is refused: "${said}"`);
    await page.close();
  }
  const good = await openPage(browser, `${origin}/embed.html#to=%E0%A4%A8&from=Jo+hn&year=0031`);
  checks.expect((await embedDone(good)) === 'painted', 'a name that decodes and a year of digits paint');
  await good.close();
}

// The link's year is the card's New Year: only the greeting changes; the
// field starts at the coming New Year (from 1 July the next); a year out of
// range is refused.
async function yearOfTheCard(browser, origin) {
  const hashesOf = async (page) => page.evaluate(async () => {
    const engine = await (await import('./lumigram.js')).loadEngine();
    return engine.UTF8ToString(engine._lumigram_hashes());
  });
  const prints = [];
  const pictures = [];
  for (const year of [2027, 2031]) {
    const page = await openPage(browser, `${origin}/embed.html#to=Mary&from=John&year=${year}`);
    await embedDone(page);
    prints.push(await canvasPrint(page));
    pictures.push(await hashesOf(page));
    await page.close();
  }
  checks.expect(prints[0] !== prints[1] && pictures[0] === pictures[1],
    'the year changes the greeting and nothing else');
  const refused = await openPage(browser, `${origin}/embed.html#to=Mary&from=John&year=10000`);
  const state = await embedDone(refused);
  const said = await messageOf(refused);
  checks.expect(state === 'refused' && said.includes('the New Year must be from 1 to 9999'),
    `year 10000 is refused: "${said}"`);
  await refused.close();
  const page = await openPage(browser, `${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const now = new Date();
  const coming = now.getMonth() >= 6 ? now.getFullYear() + 1 : now.getFullYear();
  const shown = await page.$eval('#year', (e) => e.value);
  checks.expect(shown === String(coming), `the year field starts at the coming New Year (${shown})`);
  await page.close();
}

// The link's lang is the greeting's language, from the program's own table:
// each language changes the greeting line and nothing else; the form offers
// them all, its choice rides in the link and a reply keeps it; a lang the
// table has not is refused by embed.html, greeted in English by the page.
async function languageOfTheGreeting(browser, origin) {
  const { languages } = JSON.parse(readFileSync(join(folder, 'languages.json'), 'utf8'));
  const hashesOf = (page) => page.evaluate(async () => {
    const engine = await (await import('./lumigram.js')).loadEngine();
    return engine.UTF8ToString(engine._lumigram_hashes());
  });
  const prints = new Set();
  const pictures = new Set();
  for (const { code } of languages) {
    const page = await openPage(browser, `${origin}/embed.html#to=Mary&from=John&year=2027&lang=${code}`);
    checks.expect((await embedDone(page)) === 'painted', `embed.html paints lang=${code}`);
    prints.add(await canvasPrint(page));
    pictures.add(await hashesOf(page));
    await page.close();
  }
  checks.expect(prints.size === languages.length && pictures.size === 1,
    `each of the ${languages.length} languages changes the greeting and nothing else (${prints.size} cards, ${
      pictures.size} pictures above the text)`);
  checks.expect((await embedPrint(browser, origin, 'to=Mary&from=John&year=2027&lang=de')) ===
    (await embedPrint(browser, origin, 'to=Mary&from=John&year=2027&lang=DE')), 'lang=DE is lang=de');
  const refused = await openPage(browser, `${origin}/embed.html#to=Mary&from=John&lang=xx`);
  const state = await embedDone(refused);
  const said = await messageOf(refused);
  checks.expect(state === 'refused' && said.includes('choose one of en, de,'), `embed.html refuses lang=xx: "${said}"`);
  await refused.close();

  const page = await openPage(browser, `${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const offered = await page.$$eval('#lang option', (options) => options.map((o) => `${o.value}:${o.textContent}`));
  checks.expect(offered.join('|') === languages.map(({ code, name }) => `${code}:${name}`).join('|') &&
    (await page.$eval('#lang', (e) => e.value)) === 'en',
  `the form offers every language, English first and chosen (${offered.join('|')})`);
  await page.type('#to', 'Mary');
  await page.type('#from', 'John');
  await page.$eval('#year', (e) => { e.value = '2027'; });
  await page.select('#lang', 'pt-BR');
  await page.click('#paint');
  await waitForMessage(page, 'Painting');
  await page.click('#finish');
  await waitForMessage(page, 'The card is painted');
  const link = await page.$eval('#link', (e) => e.value);
  checks.expect(link.endsWith('#to=Mary&from=John&year=2027&lang=pt-BR') &&
    (await canvasPrint(page)) === (await embedPrint(browser, origin, 'to=Mary&from=John&year=2027&lang=pt-BR')),
  `the chosen language rides in the link (${link})`);
  await page.close();
  const reply = await openPage(browser, `${origin}/index.html#to=Mary&from=John&year=2027&lang=nl`);
  await reply.waitForFunction(() => document.body.dataset.state === 'painting');
  checks.expect((await reply.$eval('#lang', (e) => e.value)) === 'nl', 'a reply keeps the card\'s language');
  await reply.close();
  const unknown = await openPage(browser, `${origin}/index.html#to=Mary&from=John&year=2027&lang=xx`);
  await unknown.waitForFunction(() => document.body.dataset.state === 'painting');
  await unknown.click('#finish');
  await waitForMessage(unknown, 'The card is painted');
  checks.expect((await canvasPrint(unknown)) === (await embedPrint(browser, origin, 'to=Mary&from=John&year=2027')),
    'a link with a language the table has not greets in English');
  await unknown.close();
}

// Tab reaches every control in order with a visible focus ring; Enter paints,
// Esc finishes.
async function keyboardAlone(browser, origin) {
  const page = await openPage(browser, `${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const order = [];
  const rings = [];
  for (let k = 0; k < 5; ++k) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
    rings.push(await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle));
  }
  checks.expect(order.join(',') === 'to,from,year,lang,paint', `Tab goes through the form in order (${order})`);
  checks.expect(rings.every((r) => r !== 'none'), `the focused control shows a focus ring (${rings})`);
  await page.focus('#to');
  await page.keyboard.type('Ann');
  await page.keyboard.press('Tab');
  await page.keyboard.type('Bob');
  await page.keyboard.press('Enter');
  await waitForMessage(page, 'Painting');
  await page.keyboard.press('Escape');
  await waitForMessage(page, 'The card is painted');
  checks.expect((await canvasPrint(page)) === (await embedPrint(browser, origin, `to=Ann&from=Bob&year=${
    await page.$eval('#year', (e) => e.value)}`)), 'Enter paints the typed names, Esc finishes the card');
  await page.focus('#paint');
  const after = [];
  for (let k = 0; k < 3; ++k) {
    await page.keyboard.press('Tab');
    after.push(await page.evaluate(() => document.activeElement.id));
  }
  checks.expect(after.join(',') === 'download,copy,link', `Tab then reaches the card's buttons and link (${after})`);
  await page.close();
}

async function phoneAndAccessibility(browser, origin) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.state === 'ready');
  const fit = await page.evaluate(() => ({
    scroll: document.scrollingElement.scrollWidth,
    card: document.getElementById('card').getBoundingClientRect().width,
  }));
  checks.expect(fit.scroll <= 390 && fit.card <= 390 && fit.card > 300,
    `on a 390 x 844 screen nothing scrolls sideways and the card fits (${JSON.stringify(fit)})`);
  const violations = await accessibilityProblems(page);
  checks.expect(violations.length === 0, `axe-core finds no accessibility problem (${violations.join('; ')})`);
  await page.close();
}

// Every request goes to the page's own origin, and the policy refuses others.
async function ownFilesOnly(browser, origin) {
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(`${origin}/embed.html#to=Mary&from=John`);
  await embedDone(page);
  const foreign = requests.filter((u) => !u.startsWith(origin));
  checks.expect(foreign.length === 0, `only the page's own files are loaded (${foreign})`);
  const box = await page.$eval('#card', (c) => JSON.stringify(c.getBoundingClientRect()));
  checks.expect(box === JSON.stringify({ x: 0, y: 0, width: 800, height: 600, top: 0, right: 800, bottom: 600, left: 0 }),
    `embed.html shows the card alone at 800 x 600, top left (${box})`);
  const refused = await page.evaluate(() => new Promise((resolve) => {
    document.addEventListener('securitypolicyviolation', (e) => resolve(e.violatedDirective));
    const s = document.createElement('script');
    s.src = 'https://example.org/x.js';
    document.head.append(s);
    // A script that loads is not refused; one that fails without a report
    // is given a long while for the report to come.
    s.onload = () => resolve('not refused');
    s.onerror = () => setTimeout(() => resolve('not refused'), 30000);
  }));
  checks.expect(refused.startsWith('script-src'), `a script from elsewhere is refused (${refused})`);
  await page.close();
}

// The page makes and reads the very links the desktop makes.
async function linksAsTheDesktopMakes(browser, origin) {
  const table = join(dirname(fileURLToPath(import.meta.url)), '../../tests/data/web_links.tsv');
  const rows = readFileSync(table, 'utf8').split('\n').filter((l) => l && !l.startsWith('#'))
    .map((l) => l.split('\t'));
  const page = await openPage(browser, `${origin}/embed.html`);
  const wrong = await page.evaluate(async (cases) => {
    const { cardLink, cardFromFragment } = await import('./lumigram.js');
    return cases.filter(([to, from, year, fragment]) => {
      const read = cardFromFragment(`#${fragment}`);
      return cardLink('P', { to, from, year: Number(year) }) !== `P#${fragment}` || read.to !== to ||
        read.from !== from || (read.year ?? 0) !== Number(year);
    });
  }, rows);
  checks.expect(rows.length >= 5 && wrong.length === 0,
    `links read and made as the desktop makes them (${rows.length} rows; wrong: ${JSON.stringify(wrong)})`);
  await page.close();
}

function pageSize() {
  const bytes = readdirSync(folder).reduce((sum, f) => sum + statSync(join(folder, f)).size, 0);
  console.log(`the whole page: ${bytes} bytes`);
  checks.expect(bytes < MAX_PAGE_BYTES, `the whole page is under 1.5 MB (${(bytes / 1048576).toFixed(2)} MB)`);
}

pageSize();
await withBrowser(folder, async (browser, origin) => {
  const page = await linkPaintsPaced(browser, origin);
  await copyAndDownload(browser, origin, page);
  await page.close();
  await markupStaysText(browser, origin);
  await longNamesRefused(browser, origin);
  await yearOfTheCard(browser, origin);
  await badLinksRefused(browser, origin);
  await languageOfTheGreeting(browser, origin);
  await keyboardAlone(browser, origin);
  await phoneAndAccessibility(browser, origin);
  await ownFilesOnly(browser, origin);
  await linksAsTheDesktopMakes(browser, origin);
});
checks.finish();
