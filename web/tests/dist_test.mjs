// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a static host serves it: its policy allows its own origin only;
// web-dist served with the headers of its _headers file paints a card in
// Chromium (index.html and embed.html) with no console error and no request
// elsewhere; the HTML is sent with the page's Content-Security-Policy
// and never cached, every other file it loads carries its content's hash in
// its name and is cached for ever; the nginx snippet says the same headers;
// the zip holds the folder; the link preview's sample card is there;
// the service worker keeps exactly its version's files, drops them for a new
// version's, and a reload with the host gone still paints the card, also
// where the host drops ".html" from addresses and redirects to them.
//
// Usage: node dist_test.mjs DIST_DIR
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Checks, embedDone, pageFolder, withBrowser } from './browser.mjs';

const built = pageFolder();
// A copy, which the test changes to a new version of the page; removed
// however the test ends.
const folder = mkdtempSync(join(tmpdir(), 'lumigram-web-dist-'));
process.on('exit', () => rmSync(folder, { recursive: true, force: true }));
cpSync(built, folder, { recursive: true });
const checks = new Checks();
const HASHED = /^(.+)\.([0-9a-f]{16})\.([a-z0-9]+)$/;
const PLAIN = ['index.html', 'embed.html', 'sw.js'];
const policyOf = (html) => /http-equiv="Content-Security-Policy" content="([^"]+)"/.exec(html)[1];
const policy = policyOf(readFileSync(join(folder, 'index.html'), 'utf8'));

// The policy allows nothing but the page's own origin (and the blobs it
// makes itself), in every directive.
function ownOriginOnly() {
  const own = new Set(["'self'", "'none'", "'wasm-unsafe-eval'", 'blob:']);
  const others = policy.split(';').flatMap((d) => d.trim().split(/\s+/).slice(1)).filter((s) => !own.has(s));
  checks.expect(policy.includes("default-src 'none'") && others.length === 0,
    `the Content-Security-Policy allows only the page's own origin (others: ${others})`);
}

// Every hashed name holds the hash of its file's content.
function namesCarryHashes() {
  const files = readdirSync(folder);
  const wrong = files.filter((f) => HASHED.test(f)).filter((f) =>
    createHash('sha256').update(readFileSync(join(folder, f))).digest('hex').slice(0, 16) !== HASHED.exec(f)[2]);
  const hashed = files.filter((f) => HASHED.test(f)).length;
  checks.expect(hashed >= 8 && wrong.length === 0, `${hashed} file names carry their content's hash (wrong: ${wrong})`);
}

// The zip holds the folder's files; the link preview's image is a PNG of
// the size the page says.
function zipAndPreview() {
  const zipped = execFileSync('cmake', ['-E', 'tar', 'tf', `${built}.zip`], { encoding: 'utf8' }).trim().split('\n').sort();
  checks.expect(JSON.stringify(zipped) === JSON.stringify(readdirSync(built).sort()),
    `web-dist.zip holds the folder's ${zipped.length} files`);
  const html = readFileSync(join(folder, 'index.html'), 'utf8');
  const meta = (property) => new RegExp(`<meta property="${property}" content="([^"]*)">`).exec(html)?.[1];
  const png = readFileSync(join(folder, meta('og:image')));
  const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
  checks.expect(HASHED.test(meta('og:image')) && size === `${meta('og:image:width')}x${meta('og:image:height')}`,
    `the link preview shows ${meta('og:image')}, ${size}`);
}

// The nginx snippet sends the policy and the two kinds of caching.
function nginxSaysTheSame() {
  const nginx = readFileSync(join(folder, 'nginx-location.conf'), 'utf8');
  const headers = readFileSync(join(folder, '_headers'), 'utf8');
  const cacheValues = [...headers.matchAll(/Cache-Control: (.+)/g)].map((m) => m[1]);
  checks.expect(nginx.includes(`add_header Content-Security-Policy "${policy}" always;`) &&
    [...new Set(cacheValues)].every((v) => nginx.includes(`add_header Cache-Control "${v}" always;`)),
  'the nginx snippet sends the headers of _headers');
}

// Waits for the paced card to start, then finishes it at once.
async function finish(page) {
  await page.waitForFunction(() => document.body.dataset.state === 'painting', { timeout: 60000 });
  await page.click('#finish');
  await page.waitForFunction(() => document.body.dataset.state === 'painted', { timeout: 60000 });
}

async function paintsAsHosted(browser, origin, server) {
  const page = await browser.newPage();
  const problems = [];
  const responses = new Map();
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`script: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`failed: ${r.url()}`));
  page.on('response', (r) => responses.set(new URL(r.url()).pathname, r.headers()));
  await page.goto(`${origin}/index.html#to=Mary&from=John`);
  await finish(page);
  const inked = await page.evaluate(() => {
    const c = document.getElementById('card');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    return new Set(Array.from({ length: 64 }, (_, k) => data[k * 30011 * 4])).size;
  });
  checks.expect(inked > 8, `the hosted page paints a card (${inked} different reds in 64 pixels)`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
  checks.expect(problems.length === 0, `no console error, failed request or script error (${problems.join('; ')})`);

  const files = new Set(readdirSync(folder));
  const elsewhere = server.requests.filter((p) => p !== '/' && !files.has(p.slice(1)));
  checks.expect(elsewhere.length === 0, `nothing is asked for but the page's files (${elsewhere})`);
  const html = responses.get('/index.html') ?? {};
  checks.expect(html['content-security-policy'] === policy && html['cache-control'] === 'no-cache',
    `index.html comes with the page's policy, never cached (${html['cache-control']})`);
  const loaded = [...responses.keys()].map((p) => p.slice(1)).filter((f) => !PLAIN.includes(f));
  const notForEver = loaded.filter((f) => !HASHED.test(f) ||
    responses.get(`/${f}`)['cache-control'] !== 'public, max-age=31536000, immutable');
  checks.expect(loaded.length >= 6 && notForEver.length === 0,
    `the ${loaded.length} other files loaded have hashed names, cached for ever (not: ${notForEver})`);

  const embed = await browser.newPage();
  embed.on('console', (m) => { if (m.type() === 'error') problems.push(`embed console: ${m.text()}`); });
  await embed.goto(`${origin}/embed.html#to=Mary&from=John`);
  const embedState = await embedDone(embed);
  checks.expect(embedState === 'painted' && problems.length === 0,
    `embed.html paints its card as hosted (${embedState}; ${problems.join('; ')})`);
  await embed.close();
  await workerKeeps(page);
  await server.stop();
  await page.reload();
  await finish(page);
  checks.expect(true, 'with the host gone, a reload paints the card from the worker\'s hashed files');
  await page.close();
}

// The names of the worker's caches and the files each holds.
function caches(page) {
  return page.evaluate(async () => Promise.all((await window.caches.keys()).map(async (name) => [name,
    (await (await window.caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort()])));
}

// The worker keeps the files it lists, which are the page's own files but
// the preview's card and the licence; a new version's worker replaces them.
async function workerKeeps(page) {
  const unkept = ['sw.js', '_headers', 'nginx-location.conf', 'Z003-LICENSE.txt'];
  const expected = readdirSync(folder).filter((f) => !unkept.includes(f) && !f.startsWith('sample-card.')).sort();
  const kept = await caches(page);
  checks.expect(kept.length === 1 && JSON.stringify(kept[0][1]) === JSON.stringify(expected),
    `the worker keeps the page's ${expected.length} files and nothing else (${JSON.stringify(kept)})`);
  const worker = join(folder, 'sw.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/^const VERSION = '(\w+)';$/m, "const VERSION = '$1next';"));
  await page.reload();
  await page.waitForFunction(async () => {
    const names = await window.caches.keys();
    return names.length === 1 && names[0].endsWith('next');
  }, { timeout: 60000 });
  checks.expect(true, 'a new version\'s worker replaces the files of the one before');
}

// A host that redirects index.html to its folder's address: the page paints,
// and again with the host gone.
async function withoutHtmlEndings(browser, origin, server) {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html#to=Mary&from=John`);
  await finish(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
  const address = page.url();
  await server.stop();
  await page.reload();
  await finish(page);
  checks.expect(address.startsWith(`${origin}/#to=Mary&from=John`),
    `where index.html is redirected to ${address}, the page paints, with the host gone too`);
  await page.close();
}

ownOriginOnly();
namesCarryHashes();
nginxSaysTheSame();
zipAndPreview();
await withBrowser(folder, paintsAsHosted, { withHeaders: true });
await withBrowser(folder, withoutHtmlEndings, { withHeaders: true, dropHtml: true });
checks.finish();
