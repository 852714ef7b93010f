// SPDX-License-Identifier: GPL-3.0-or-later
// What the web tests share: the built page served by Python's http.server on
// 127.0.0.1 (a free port), the system's Chromium headless through
// puppeteer-core, and a clean skip (exit 77) when one of them is missing.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const SKIPPED = 77;
const CHROMIUM = '/usr/bin/chromium';

export function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SKIPPED);
}

// The built page's folder, from the command line; skips when a part is missing.
export function pageFolder() {
  const folder = process.argv[2];
  if (!folder || !existsSync(join(folder, 'index.html'))) {
    skip(`no built page in ${folder} (Emscripten missing: cmake --build build --target web)`);
  }
  if (!existsSync(CHROMIUM)) skip(`${CHROMIUM} missing (Debian package chromium)`);
  return folder;
}

async function loadPuppeteer() {
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    return skip('puppeteer-core missing (npm ci in web/tests)');
  }
}

// Serves folder on 127.0.0.1; resolves to {origin, stop}.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', folder], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const port = /port (\d+)/.exec(chunk.toString())?.[1];
      if (port) resolve({ origin: `http://127.0.0.1:${port}`, stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`http.server ended with ${code}`)));
  });
}

// Runs test(browser, origin) with the page served and Chromium started, and
// stops both however test ends.
export async function withBrowser(folder, test) {
  const puppeteer = await loadPuppeteer();
  const server = await serve(folder);
  const profile = mkdtempSync(join(tmpdir(), 'lumigram-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.geteuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
  let browser = null;
  try {
    browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, userDataDir: profile });
    await test(browser, server.origin);
  } finally {
    if (browser) await browser.close();
    server.stop();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A new page that fails the test on any script error it reports.
export async function openPage(browser, url, errors = []) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => {
    console.log(`page error: ${e.message}`);
    errors.push(e.message);
  });
  await page.goto(url);
  return page;
}

// Waits until embed.html has painted (or refused) its card; returns the state.
export async function embedDone(page) {
  await page.waitForFunction(() => ['painted', 'refused', 'failed'].includes(document.body.dataset.state),
    { timeout: 60000 });
  return page.evaluate(() => document.body.dataset.state);
}

// Collects failures and prints them; exits 1 when there were any.
export class Checks {
  constructor() {
    this.failures = [];
  }

  expect(ok, what) {
    if (!ok) this.failures.push(what);
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  }

  finish() {
    if (this.failures.length > 0) {
      console.log(`${this.failures.length} failed`);
      process.exit(1);
    }
  }
}
