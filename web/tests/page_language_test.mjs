// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the browser's language: in Chromium started with --lang=de or
// Firefox ESR with intl.accept_languages=fr the page speaks that language
// from the table the program reads (languages.json): <html lang>, the form,
// the buttons, a link's greeting and the messages, and embed.html its title,
// its card's label and its refusal; the card's greeting stays English unless
// the link or the form chooses another. Without a browser, the table itself:
// every language has every word with the same placeholders, and the pages'
// HTML holds the English words.
//
// Usage: node page_language_test.mjs chromium|firefox LANGUAGE PAGE_DIR
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checks, embedDone, pageFolder, withBrowser } from './browser.mjs';

const [kind, language] = process.argv.slice(2, 4);
const folder = pageFolder(process.argv[4], kind);
const checks = new Checks();
const { languages } = JSON.parse(readFileSync(join(folder, 'languages.json'), 'utf8'));
const english = languages[0].page;
const words = languages.find((l) => l.code === language)?.page;

// Every language has English's words and their placeholders, no word empty;
// the HTML's text is the English words.
function table() {
  const placeholders = (text) => [...text.matchAll(/\{\w+\}/g)].map((m) => m[0]).sort().join();
  const wrong = [];
  for (const { code, page } of languages) {
    for (const key of Object.keys(english)) {
      if (!page[key] || placeholders(page[key]) !== placeholders(english[key])) wrong.push(`${code}.${key}`);
    }
    if (Object.keys(page).length !== Object.keys(english).length) wrong.push(`${code}: other keys`);
  }
  checks.expect(words && wrong.length === 0,
    `the table has ${language} and every language has every word with its placeholders (${wrong})`);
  for (const name of ['index.html', 'embed.html']) {
    const html = readFileSync(join(folder, name), 'utf8');
    const texts = [...html.matchAll(/data-words="(\w+)"[^>]*>([^<]*)</g)].map(([, key, text]) => [key, text]);
    const labels = [...html.matchAll(/aria-label="([^"]*)" data-words-label="(\w+)"/g)].map(([, text, key]) => [key, text]);
    const differing = [...texts, ...labels].filter(([key, text]) => english[key] !== text).map(([key]) => key);
    checks.expect(texts.length > 0 && differing.length === 0,
      `${name}'s words are the table's English ones (differing: ${differing})`);
  }
}

const untilState = (page, wanted) =>
  page.waitForFunction((w) => document.body.dataset.state === w, { timeout: 60000 }, wanted);

async function spoken(browser, origin) {
  const page = await browser.newPage();
  await page.goto(`${origin}/index.html`);
  await untilState(page, 'ready');
  const seen = await page.evaluate(() => ({
    lang: document.documentElement.lang,
    wanted: navigator.languages.join(),
    labels: [...document.querySelectorAll('label')].map((l) => l.textContent),
    paint: document.getElementById('paint').textContent,
    summary: document.querySelector('summary').textContent,
    title: document.title,
    greeting: document.getElementById('lang').value,
  }));
  checks.expect(seen.lang === language, `<html lang> is ${seen.lang} (the browser asks for ${seen.wanted})`);
  const labels = [words.friendName, words.yourName, words.newYear, words.greetingLanguage, words.linkLabel];
  checks.expect(seen.labels.join('|') === labels.join('|') && seen.paint === words.paint &&
    seen.summary === words.makeYourOwn && seen.title === words.title,
  `the form speaks ${language}: ${seen.labels.join(' | ')}; "${seen.paint}"; "${seen.title}"`);
  checks.expect(seen.greeting === 'en', `the card's greeting stays English by default (${seen.greeting})`);
  await page.close();

  const link = await browser.newPage();
  await link.goto(`${origin}/index.html#to=Mary&from=John&year=2027`);
  await untilState(link, 'painting');
  await link.click('#finish');
  await untilState(link, 'painted');
  const greeted = await link.evaluate(() => ({
    heading: document.querySelector('h1').textContent,
    message: document.getElementById('message').textContent,
    buttons: ['download', 'copy'].map((id) => document.getElementById(id).textContent),
    label: document.getElementById('card').getAttribute('aria-label'),
  }));
  const heading = words.headingForFrom.replace('{to}', 'Mary').replace('{from}', 'John');
  checks.expect(greeted.heading === heading && greeted.message === words.painted &&
    greeted.buttons.join('|') === `${words.download}|${words.copyLink}` && greeted.label.includes('Mary'),
  `a link greets in ${language}: "${greeted.heading}", "${greeted.message}", ${greeted.buttons.join(', ')}`);
  await link.close();

  // Refusals: embed.html says why in the same language, the engine's values
  // in their places.
  const fill = (text, values) => text.replace(/\{(\w+)\}/g, (whole, name) => String(values[name] ?? whole));
  const refusals = [
    [`to=${'a'.repeat(60)}&from=${'b'.repeat(41)}`, fill(words.namesTooLong, { most: 100 })],
    ['to=Mary&from=John&year=0', fill(words.yearOutOfRange, { min: 1, max: 9999 })],
    ['to=%FF&from=John', words.friendNotUtf8],
  ];
  for (const [fragment, problem] of refusals) {
    const embed = await browser.newPage();
    await embed.goto(`${origin}/embed.html#${fragment}`);
    const state = await embedDone(embed);
    const shown = await embed.evaluate(() => ({
      lang: document.documentElement.lang,
      title: document.title,
      label: document.getElementById('card').getAttribute('aria-label'),
      message: document.getElementById('message').textContent,
    }));
    checks.expect(state === 'refused' && shown.lang === language && shown.title === words.embedTitle &&
      shown.label === words.embedLabel && shown.message === fill(words.cannotPaint, { problem }),
    `embed.html#${fragment.slice(0, 20)}… speaks ${language} (${state}): "${shown.title}", "${shown.label}", ` +
      `"${shown.message}"`);
    await embed.close();
  }
}

table();
await withBrowser(folder, spoken, { browser: kind, language });
checks.finish();
