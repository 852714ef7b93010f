// SPDX-License-Identifier: GPL-3.0-or-later
// index.html. Opened on a link with names it greets the friend: "A card for
// Mary from John", the card painted paced, and below it "Make your own card"
// with the form folded (ready for a card in reply). Opened without names it is the form itself. "Paint"
// paints the card paced so it can be watched ("Finish now", a click on the
// card or Esc shows it at once); a tap on the finished card shows it full
// screen. "Download PNG" saves it as "Card for Mary from John.png"; "Share"
// (where the browser can share) or "Copy link" hands on the link that paints
// it again. A service worker keeps the page's files for offline visits.
import {
  PACED_SECONDS, Painting, cardFromFragment, cardLink, greetingYear, loadTranslations, pageScale,
} from './lumigram.js';
import { cardFileName, greetingHeading } from './greeting.js';
import { fill, pageLanguage, problemWords, showWords } from './words.js';

const form = document.getElementById('names');
const fields = { to: form.elements.to, from: form.elements.from, year: form.elements.year, lang: form.elements.lang };
const heading = document.getElementById('heading');
const maker = document.getElementById('maker');
const frame = document.getElementById('card-frame');
const canvas = document.getElementById('card');
const message = document.getElementById('message');
const finishButton = document.getElementById('finish');
const downloadButton = document.getElementById('download');
const shareButton = document.getElementById('share');
const copyButton = document.getElementById('copy');
const linkBox = document.getElementById('link-box');
const linkField = document.getElementById('link');
const makerHeading = heading.textContent;
// The page's words: English as the HTML has them until the table is read.
let words = null;
const say = (key, values) => { message.textContent = fill(words.page[key], values); };

// Where the browser offers the Web Share API, "Share" takes the place of
// "Copy link".
const canShare = typeof navigator.share === 'function';
shareButton.hidden = !canShare;
copyButton.hidden = canShare;

let painting = null;
// The painted card: its names and its PNG, made once for download and share.
let painted = null;

// The address of this page without its fragment.
function pageAddress() {
  return location.href.replace(/#.*$/, '');
}

// The greeting for a card's link (the form folded below the card), or the
// form on top for making one.
function showView(card) {
  const greeting = Boolean(card);
  document.body.dataset.view = greeting ? 'greeting' : 'maker';
  heading.textContent = greeting ? greetingHeading(card, words.page) : makerHeading;
  document.title = greeting ? heading.textContent : words.page.title;
  linkBox.hidden = greeting;
  if (greeting) {
    maker.open = false;
    linkBox.after(maker);
  } else {
    maker.open = true;
  }
}

function setCardButtons(enabled) {
  for (const button of [downloadButton, shareButton, copyButton]) button.disabled = !enabled;
}

// The greeting languages' codes; a link's lang outside them greets in English.
let greetingCodes = ['en'];
const knownLanguage = (lang) => (greetingCodes.includes(lang) ? lang : 'en');

// The form's list of greeting languages, each in its own name.
function offerLanguages(languages) {
  greetingCodes = languages.map((language) => language.code);
  fields.lang.replaceChildren(...languages.map(({ code, name }) => {
    const option = document.createElement('option');
    option.value = code;
    option.lang = code;
    option.textContent = name;
    return option;
  }));
}

// The form's card: its names, year and greeting language.
const formCard = () => ({
  to: fields.to.value, from: fields.from.value, year: Number(fields.year.value) || null, lang: fields.lang.value,
});

async function paint({ to, from, year, lang }) {
  if (painting) painting.abandon();
  leaveFullScreen();
  const mine = new Painting(canvas, to, from, year, PACED_SECONDS, pageScale(), lang);
  painting = mine;
  painted = null;
  finishButton.disabled = false;
  finishButton.hidden = false;
  setCardButtons(false);
  document.body.dataset.state = 'painting';
  say('painting');
  let problem;
  try {
    problem = await mine.done;
    if (problem) problem = problemWords(problem, words.page);
  } catch (error) {
    problem = fill(words.page.painterFailed, { error: error.message });
  }
  if (painting !== mine) return;  // a newer card took over
  finishButton.disabled = true;
  finishButton.hidden = true;
  if (problem) {
    document.body.dataset.state = 'refused';
    say('cannotPaint', { problem });
    return;
  }
  const named = { to: to || words.page.yourFriend, from: from || words.page.you };
  canvas.setAttribute('aria-label', fill(words.page.cardFor, named));
  const link = cardLink(pageAddress(), { to, from, year, lang });
  history.replaceState(null, '', link);
  linkField.value = link;
  const png = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (painting !== mine) return;
  painted = {
    link, png, fileName: cardFileName({ to, from }, words.page), title: greetingHeading({ to, from }, words.page),
  };
  setCardButtons(true);
  document.body.dataset.state = 'painted';
  say('painted');
}

// Paints a link's card and readies the form for a card in reply: the friend
// the card came from is the one to send it to, in the card's language.
function paintAndOfferReply(card) {
  fields.to.value = card.from;
  fields.from.value = card.to;
  if (card.year > 0) fields.year.value = String(card.year);
  fields.lang.value = knownLanguage(card.lang);
  paint({ ...formCard(), to: card.to, from: card.from, year: card.year ?? (Number(fields.year.value) || null) });
}

// The card of the page's link when it names someone or is damaged, else null.
function namedCard() {
  const card = cardFromFragment(location.hash);
  return card.to || card.from || card.problem ? card : null;
}

// A link with names greets and paints its card; one without shows the form;
// a damaged one (a name that does not decode) shows the form and says why.
function openLink() {
  const card = namedCard();
  if (card?.problem) {
    showView(null);
    document.body.dataset.state = 'refused';
    say('cannotPaint', { problem: problemWords(card.problem, words.page) });
    return;
  }
  showView(card);
  if (card) paintAndOfferReply(card);
}

function finishNow() {
  if (painting) painting.finishNow();
}

// The finished card alone on the screen: the browser's full screen where it
// has one for the page's elements, else the frame laid over the page.
function showFullScreen() {
  if (document.fullscreenEnabled) {
    frame.requestFullscreen({ navigationUI: 'hide' }).catch(() => frame.classList.add('full'));
  } else {
    frame.classList.add('full');
  }
}

function leaveFullScreen() {
  if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
  frame.classList.remove('full');
}

const isFullScreen = () => document.fullscreenElement === frame || frame.classList.contains('full');

form.addEventListener('submit', (event) => {
  event.preventDefault();
  showView(null);
  paint(formCard());
});
finishButton.addEventListener('click', finishNow);
canvas.addEventListener('click', () => {
  if (isFullScreen()) leaveFullScreen();
  else if (painted) showFullScreen();
  else finishNow();
});
document.addEventListener('keydown', (event) => {
  if (event.key !== 'Escape') return;
  if (frame.classList.contains('full')) leaveFullScreen();
  else finishNow();
});

downloadButton.addEventListener('click', () => {
  if (!painted) return;
  const a = document.createElement('a');
  a.href = URL.createObjectURL(painted.png);
  a.download = painted.fileName;
  a.click();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
});

async function copyLink() {
  try {
    await navigator.clipboard.writeText(linkField.value);
    say('copied');
  } catch {
    linkBox.hidden = false;
    linkField.focus();
    linkField.select();
    say('copyRefused');
  }
}

copyButton.addEventListener('click', copyLink);

// Shares the link, and the PNG too where the browser can share files.
shareButton.addEventListener('click', async () => {
  if (!painted) return;
  const data = { title: painted.title, text: painted.title, url: painted.link };
  const file = new File([painted.png], painted.fileName, { type: 'image/png' });
  if (navigator.canShare?.({ files: [file] })) data.files = [file];
  try {
    await navigator.share(data);
    say('shared');
  } catch (error) {
    if (error.name === 'AbortError') say('shareCancelled');
    else await copyLink();
  }
});

window.addEventListener('hashchange', () => { if (words) openLink(); });

if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((error) =>
    console.warn(`The page cannot be kept for offline visits: ${error.message}`));
}

// The page in the browser's language at once, while the engine loads.
const table = loadTranslations().then(({ languages }) => {
  words = pageLanguage(languages, navigator.languages ?? [navigator.language]);
  showWords(document, words);
  offerLanguages(languages);
  showView(namedCard());
  return languages;
});

Promise.all([greetingYear(), table]).then(([year]) => {
  fields.year.value = String(year);
  document.body.dataset.state = 'ready';
  openLink();
}, (error) => {
  const why = `The painter could not be loaded: ${error.message}. Reload the page to try again.`;
  message.textContent = words ? fill(words.page.loadFailed, { error: error.message }) : why;
});
