// SPDX-License-Identifier: GPL-3.0-or-later
// index.html: the two names and the year, "Paint" paints the card paced so it
// can be watched ("Finish now", a click on the card or Esc shows it at once),
// "Download PNG" saves it, "Copy link" copies a link that paints it again.
import { PACED_SECONDS, Painting, cardFromFragment, cardLink, greetingYear } from './lumigram.js';

const form = document.getElementById('names');
const fields = { to: form.elements.to, from: form.elements.from, year: form.elements.year };
const canvas = document.getElementById('card');
const message = document.getElementById('message');
const finishButton = document.getElementById('finish');
const downloadButton = document.getElementById('download');
const copyButton = document.getElementById('copy');
const linkField = document.getElementById('link');

let painting = null;

function say(text) {
  message.textContent = text;
}

// The address of this page without its fragment.
function pageAddress() {
  return location.href.replace(/#.*$/, '');
}

async function paint({ to, from, year }) {
  if (painting) painting.abandon();
  const mine = new Painting(canvas, to, from, year, PACED_SECONDS);
  painting = mine;
  finishButton.disabled = false;
  downloadButton.disabled = true;
  copyButton.disabled = true;
  say('Painting the card…');
  let problem;
  try {
    problem = await mine.done;
  } catch (error) {
    problem = `the painter failed (${error.message}); reload the page to try again`;
  }
  if (painting !== mine) return;  // a newer card took over
  finishButton.disabled = true;
  if (problem) {
    say(`Cannot paint this card: ${problem}.`);
    return;
  }
  canvas.setAttribute('aria-label', `The card for ${to || 'your friend'} from ${from || 'you'}`);
  const link = cardLink(pageAddress(), { to, from, year });
  history.replaceState(null, '', link);
  linkField.value = link;
  downloadButton.disabled = false;
  copyButton.disabled = false;
  say('The card is painted.');
}

function fillAndPaint(card) {
  fields.to.value = card.to;
  fields.from.value = card.from;
  if (card.year) fields.year.value = String(card.year);
  paint({ to: card.to, from: card.from, year: Number(fields.year.value) || null });
}

function finishNow() {
  if (painting) painting.finishNow();
}

form.addEventListener('submit', (event) => {
  event.preventDefault();
  paint({ to: fields.to.value, from: fields.from.value, year: Number(fields.year.value) || null });
});
finishButton.addEventListener('click', finishNow);
canvas.addEventListener('click', finishNow);
document.addEventListener('keydown', (event) => {
  if (event.key === 'Escape') finishNow();
});

downloadButton.addEventListener('click', () => {
  canvas.toBlob((blob) => {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = 'lumigram-card.png';
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 10000);
  }, 'image/png');
});

copyButton.addEventListener('click', async () => {
  try {
    await navigator.clipboard.writeText(linkField.value);
    say('The link is copied: paste it into a message to your friend.');
  } catch {
    linkField.focus();
    linkField.select();
    say('Copying is not allowed here: the link is selected below, copy it with Ctrl+C.');
  }
});

window.addEventListener('hashchange', () => {
  const card = cardFromFragment(location.hash);
  if (card.to || card.from) fillAndPaint(card);
});

greetingYear().then((year) => {
  fields.year.value = String(year);
  document.body.dataset.state = 'ready';
  const card = cardFromFragment(location.hash);
  if (card.to || card.from) fillAndPaint(card);
}, (error) => say(`The painter could not be loaded: ${error.message}. Reload the page to try again.`));
