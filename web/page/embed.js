// SPDX-License-Identifier: GPL-3.0-or-later
// embed.html#to=…&from=…&year=…&lang=…&scale=…: only the card, painted at once (at
// the screen's scale unless scale gives one, 1 to 4), its words in the
// browser's language.
import { Painting, cardFromFragment, loadTranslations, pageScale } from './lumigram.js';
import { fill, pageLanguage, problemWords, showWords } from './words.js';

const canvas = document.getElementById('card');
const message = document.getElementById('message');

// The page's words in the browser's language; null when the table cannot be
// had (the page's English stays, and the messages below are English).
const words = loadTranslations().then(({ languages }) => {
  const language = pageLanguage(languages, navigator.languages ?? [navigator.language]);
  showWords(document, language);
  return language.page;
}, () => null);

async function paintFromFragment() {
  const { to, from, year, lang, problem: linkProblem } = cardFromFragment(location.hash);
  document.body.dataset.state = 'painting';
  const scale = pageScale(new URLSearchParams(location.hash.replace(/^#/, '')).get('scale'));
  const problem = linkProblem || await new Painting(canvas, to, from, year, 0, scale, lang).done;
  const page = await words;
  const why = problem ? problemWords(problem, page) : '';
  message.textContent = !problem ? '' : page ? fill(page.cannotPaint, { problem: why }) : `Cannot paint this card: ${why}.`;
  document.body.dataset.state = problem ? 'refused' : 'painted';
}

window.addEventListener('hashchange', paintFromFragment);
paintFromFragment().catch(async (error) => {
  const page = await words;
  message.textContent = page ? fill(page.paintFailed, { error: error.message })
    : `The card could not be painted: ${error.message}.`;
  document.body.dataset.state = 'failed';
});
