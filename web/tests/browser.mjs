// SPDX-License-Identifier: GPL-3.0-or-later
// What the web tests share: the built page served by the tests' own server on
// 127.0.0.1 (a free port), the system's Chromium or Firefox ESR headless
// through puppeteer-core, and a clean skip (exit 77) when one of them is
// missing.
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from './server.mjs';

export const SKIPPED = 77;
const BROWSERS = {
  chromium: { executable: '/usr/bin/chromium', package: 'chromium' },
  firefox: { executable: '/usr/bin/firefox-esr', package: 'firefox-esr' },
};

export function skip(why) {
  console.log(`skipped: ${why}`);
  process.exit(SKIPPED);
}

// The built page's folder, from the command line; skips when a part is missing.
export function pageFolder(folder = process.argv[2], browser = 'chromium') {
  if (!folder || !existsSync(join(folder, 'index.html'))) {
    skip(`no built page in ${folder} (Emscripten missing: cmake --build build --target web)`);
  }
  const { executable, package: name } = BROWSERS[browser] ?? skip(`no browser ${browser}`);
  if (!existsSync(executable)) skip(`${executable} missing (Debian package ${name})`);
  return folder;
}

async function loadPuppeteer() {
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    return skip('puppeteer-core missing (npm ci in web/tests)');
  }
}

// language: the browser's language for pages (navigator.languages), or ''
// for its own.
function launch(puppeteer, browser, profile, language) {
  const executablePath = BROWSERS[browser].executable;
  if (browser === 'firefox') {
    const extraPrefsFirefox = language ? { 'intl.accept_languages': language } : {};
    return puppeteer.launch({ browser: 'firefox', executablePath, headless: true, userDataDir: profile, extraPrefsFirefox });
  }
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (language) args.push(`--lang=${language}`, `--accept-lang=${language}`);
  if (process.geteuid() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses to run as root
  return puppeteer.launch({ executablePath, headless: true, args, userDataDir: profile });
}

// Runs test(browser, origin, server) with folder served (serving: the
// server's options) and the browser started (in language, when given), and
// stops both however test ends.
export async function withBrowser(folder, test, { browser: kind = 'chromium', language = '', ...serving } = {}) {
  const puppeteer = await loadPuppeteer();
  const server = await serve(folder, serving);
  const profile = mkdtempSync(join(tmpdir(), `lumigram-${kind}-`));
  let browser = null;
  try {
    browser = await launch(puppeteer, kind, profile, language);
    await test(browser, server.origin, server);
  } finally {
    if (browser) await browser.close();
    await server.stop();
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

// What axe-core finds wrong for accessibility on the page as it is now
// (WCAG 2 A and AA, and best practice), one line a rule.
export async function accessibilityProblems(page) {
  const axe = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  await page.evaluate(axe);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'best-practice'] });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
  });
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
