// SPDX-License-Identifier: GPL-3.0-or-later
// embed.html#to=…&from=…&year=…: only the card, painted at once.
import { Painting, cardFromFragment } from './lumigram.js';

const canvas = document.getElementById('card');
const message = document.getElementById('message');

async function paintFromFragment() {
  const { to, from, year, problem: linkProblem } = cardFromFragment(location.hash);
  document.body.dataset.state = 'painting';
  const problem = linkProblem || await new Painting(canvas, to, from, year, 0).done;
  message.textContent = problem ? `Cannot paint this card: ${problem}.` : '';
  document.body.dataset.state = problem ? 'refused' : 'painted';
}

window.addEventListener('hashchange', paintFromFragment);
paintFromFragment().catch((error) => {
  message.textContent = `The card could not be painted: ${error.message}.`;
  document.body.dataset.state = 'failed';
});
