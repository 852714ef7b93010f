// SPDX-License-Identifier: GPL-3.0-or-later
// embed.html#to=…&from=…&year=…&lang=…&scale=…: only the card, painted at once (at
// the screen's scale unless scale gives one, 1 to 4).
import { Painting, cardFromFragment, pageScale } from './lumigram.js';

const canvas = document.getElementById('card');
const message = document.getElementById('message');

async function paintFromFragment() {
  const { to, from, year, lang, problem: linkProblem } = cardFromFragment(location.hash);
  document.body.dataset.state = 'painting';
  const scale = pageScale(new URLSearchParams(location.hash.replace(/^#/, '')).get('scale'));
  const problem = linkProblem || await new Painting(canvas, to, from, year, 0, scale, lang).done;
  message.textContent = problem ? `Cannot paint this card: ${problem}.` : '';
  document.body.dataset.state = problem ? 'refused' : 'painted';
}

window.addEventListener('hashchange', paintFromFragment);
paintFromFragment().catch((error) => {
  message.textContent = `The card could not be painted: ${error.message}.`;
  document.body.dataset.state = 'failed';
});
