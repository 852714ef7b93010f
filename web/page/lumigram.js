// SPDX-License-Identifier: GPL-3.0-or-later
// The card engine in the page: loads the WebAssembly engine and the greeting's
// web font, paints the card of two names on a <canvas> (paced so a person can
// watch it appear, or at once), and makes and reads the links that carry the
// names in the address's fragment, which browsers never send to a server.
import createEngine from './engine.mjs';

export const CARD_WIDTH = 800;
export const CARD_HEIGHT = 600;

// The greeting's chancery font, served beside the page, and the names the
// engine may ask for it by.
const FONT_FAMILY = 'Z003';
const FONT_FILE = 'Z003-MediumItalic.otf';
const SCRIPT_FAMILIES = ['monotype corsiva', 'z003', 'tex gyre chorus'];
const FALLBACK_FAMILIES = 'serif';  // for letters the chancery font lacks
const DEFAULT_FAMILY = 'sans-serif';  // a canvas's font before it is given one
const PIXELS_PER_POINT = 96 / 72;

// A paced card takes about this long, as in the window.
export const PACED_SECONDS = 8;
// How many frames a second a paced card is shown at.
const FRAMES_PER_SECOND = 30;

let engine = null;

// Loads the engine and the font once; later calls return the same engine.
export async function loadEngine() {
  if (engine) return engine;
  const [module, fontBytes] = await Promise.all([createEngine(), fetchFont()]);
  const font = new FontFace(FONT_FAMILY, fontBytes);
  document.fonts.add(await font.load());
  const metrics = lineMetrics(fontBytes);
  module.lumigramRenderText = (text, family, points, bold, box) =>
    renderText(module, metrics, text, family, points, bold, box);
  module.lumigramYield = (at) => (module.pacer ? module.pacer.yielded(at) : false);
  module.lumigramPause = () => module.pacer.pause();
  engine = module;
  return engine;
}

async function fetchFont() {
  const response = await fetch(FONT_FILE);
  if (!response.ok) throw new Error(`${FONT_FILE}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

// The font's units per em and its Windows ascent and descent (OS/2 table):
// the desktop's text drawing takes a line's ascent and descent from these,
// where the browser's canvas reports the typographic ones.
function lineMetrics(fontBytes) {
  const view = new DataView(fontBytes);
  const tables = new Map();
  for (let k = 0; k < view.getUint16(4); ++k) {
    const entry = 12 + 16 * k;
    const tag = String.fromCharCode(...new Uint8Array(fontBytes, entry, 4));
    tables.set(tag, view.getUint32(entry + 8));
  }
  if (!tables.has('head') || !tables.has('OS/2')) throw new Error(`${FONT_FILE} has no head or OS/2 table`);
  return {
    unitsPerEm: view.getUint16(tables.get('head') + 18),
    ascent: view.getUint16(tables.get('OS/2') + 74),
    descent: view.getUint16(tables.get('OS/2') + 76),
  };
}

// Font units at a size in pixels, rounded up to whole pixels as the desktop's
// font engine does (its sizes are in 1/64 pixel).
function wholePixels(units, pixels, metrics) {
  return Math.ceil((units * Math.round(pixels * 64)) / metrics.unitsPerEm / 64);
}

// The CSS font and the ascent and line height of a line of text in family.
function lineFont(metrics, family, pixels, bold) {
  const weight = bold ? 'bold ' : '';
  if (SCRIPT_FAMILIES.includes(family.toLowerCase())) {
    const ascent = wholePixels(metrics.ascent, pixels, metrics);
    const font = `${weight}${pixels}px ${FONT_FAMILY}, ${FALLBACK_FAMILIES}`;
    return { font, ascent, lineHeight: ascent + wholePixels(metrics.descent, pixels, metrics) };
  }
  const font = `${weight}${pixels}px ${family ? `"${family.replace(/["\\]/g, '')}", ` : ''}${DEFAULT_FAMILY}`;
  const probe = new OffscreenCanvas(1, 1).getContext('2d');
  probe.font = font;
  const m = probe.measureText('');
  const ascent = Math.ceil(m.fontBoundingBoxAscent);
  return { font, ascent, lineHeight: ascent + Math.ceil(m.fontBoundingBoxDescent) };
}

// One line of text drawn by the browser as the engine's text renderer asks:
// the coverage of the glyphs, the text cell's top left at the drawing origin
// (the line's ascent above the baseline), in memory the engine frees. Colour
// emoji keep their own colours: the line is drawn in black and in white ink,
// and a pixel that comes out the same in both is the glyph's own colour; its
// colour follows the coverage (4 bytes a pixel, packed as the engine's
// canvas packs them, 0xffffffff for the ink), and box[5] says so.
function renderText(module, metrics, text, family, points, bold, box) {
  const { font, ascent, lineHeight } = lineFont(metrics, family, points * PIXELS_PER_POINT, bold);
  const fields = [0, 0, 0, 0, lineHeight, 0];
  let coverage = 0;
  if (text.length > 0) {
    const probe = new OffscreenCanvas(1, 1).getContext('2d');
    probe.font = font;
    const margin = lineHeight;  // room for italic overhangs and bold
    const width = Math.ceil(probe.measureText(text).width) + 2 * margin;
    const height = 3 * margin;
    const drawn = ['#000', '#fff'].map((ink) => {
      const ctx = new OffscreenCanvas(width, height).getContext('2d', { willReadFrequently: true });
      ctx.font = font;
      ctx.fillStyle = ink;
      ctx.fillText(text, margin, margin + ascent);
      return ctx.getImageData(0, 0, width, height).data;
    });
    const [black, white] = drawn;
    const found = inkedBox(black, width, height);
    if (found) {
      const w = found.right - found.left + 1;
      const h = found.bottom - found.top + 1;
      const own = (k) => black[k] === white[k] && black[k + 1] === white[k + 1] && black[k + 2] === white[k + 2];
      let coloured = false;
      for (let k = 0; k < black.length && !coloured; k += 4) coloured = black[k + 3] > 0 && own(k);
      coverage = module._malloc(w * h * (coloured ? 5 : 1));
      const colours = new Uint32Array(coloured ? w * h : 0);
      for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
          const k = 4 * ((found.top + y) * width + found.left + x);
          module.HEAPU8[coverage + y * w + x] = black[k + 3];
          if (!coloured) continue;
          const mine = own(k) && black[k + 3] > 0;
          colours[y * w + x] = mine ? black[k] | (black[k + 1] << 8) | (black[k + 2] << 16) : 0xffffffff;
        }
      }
      if (coloured) module.HEAPU8.set(new Uint8Array(colours.buffer), coverage + w * h);
      fields.splice(0, 4, found.left - margin, found.top - margin, w, h);
      fields[5] = coloured ? 1 : 0;
    }
  }
  module.HEAP32.set(fields, box >> 2);
  return coverage;
}

// The smallest box around the pixels with any coverage, or null.
function inkedBox(rgba, width, height) {
  let left = width, right = -1, top = height, bottom = -1;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (rgba[4 * (y * width + x) + 3] === 0) continue;
      left = Math.min(left, x);
      right = Math.max(right, x);
      top = Math.min(top, y);
      bottom = Math.max(bottom, y);
    }
  }
  return right < 0 ? null : { left, right, top, bottom };
}

// Why the card of the two names for the New Year (null: the one the clock
// gives) with the greeting in lang (a code of languages.json; '': English)
// cannot be painted, or '' when it can (the names' rule is the desktop
// program's): { key, ...values, text }, key naming the page's words for it
// (words.js, problemWords), text the English for a page without them.
export async function paintProblem(friendName, ownName, year, lang = '') {
  const module = await loadEngine();
  const problem = await withStrings(module, [friendName, ownName, lang], (a, b, c) =>
    module.UTF8ToString(module._lumigram_paint_problem(a, b, year ?? 0, c)));
  return problem ? JSON.parse(problem) : '';
}

// The greeting's languages, the program's own table: [{code, name,
// greeting}], English first.
const TRANSLATIONS_FILE = 'languages.json';
let translations = null;

export function loadTranslations() {
  translations ??= fetch(TRANSLATIONS_FILE).then((response) => {
    if (!response.ok) throw new Error(`${TRANSLATIONS_FILE}: ${response.status} ${response.statusText}`);
    return response.json();
  });
  return translations;
}

// The New Year a card painted now greets, by the browser's clock.
export async function greetingYear() {
  return (await loadEngine())._lumigram_greeting_year();
}

// Calls f with the strings copied into the engine's memory as UTF-8 (a lone
// surrogate becomes U+FFFD) and frees them when what f returns has settled.
async function withStrings(module, strings, f) {
  const encoder = new TextEncoder();
  const pointers = strings.map((s) => {
    const bytes = encoder.encode(s);
    const p = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, p);
    module.HEAPU8[p + bytes.length] = 0;
    return p;
  });
  try {
    return await f(...pointers);
  } finally {
    pointers.forEach((p) => module._free(p));
  }
}

function imageAt(module, pointer) {
  const k = module._lumigram_card_scale();
  const bytes = module.HEAPU8.slice(pointer, pointer + CARD_WIDTH * CARD_HEIGHT * k * k * 4);
  return new ImageData(new Uint8ClampedArray(bytes.buffer), CARD_WIDTH * k, CARD_HEIGHT * k);
}

// The most device pixels a page card takes for each of its pixels.
export const MAX_PAGE_SCALE = 3;

// The scale a card is painted at on this screen: the device pixel ratio
// rounded up (a phone's 3, a laptop's 2), so that it is as sharp as the
// screen, at most MAX_PAGE_SCALE; or the one asked for (1 to 4).
export function pageScale(asked) {
  const k = Number.parseInt(asked ?? '', 10);
  if (k >= 1 && k <= 4) return k;
  return Math.min(Math.max(Math.ceil(window.devicePixelRatio || 1), 1), MAX_PAGE_SCALE);
}

// What a person watching the painting sees now; the card once it is painted.
function watchedImage() {
  return imageAt(engine, engine._lumigram_watched_rgba());
}

// Shows a painting as it grows: at the yield where the next frame is due the
// card is shown and the painting waits until that yield's moment on a
// timeline of the given seconds (the engine says how far along it each yield
// lies).
class Pacer {
  constructor(show, seconds) {
    this.show = show;
    this.seconds = seconds;
    this.start = 0;
    this.nextFrame = 0;
    this.at = 0;
    this.finished = seconds <= 0;
    this.wake = null;
  }

  // The timeline starts now.
  begin() {
    this.start = performance.now();
  }

  // A yield at moment `at` (0 to 1) of the timeline; true when the painting
  // is to pause here.
  yielded(at) {
    if (this.finished) return false;
    const seconds = at * this.seconds;
    // A picture is seen until its yield's moment: one whose moment the
    // timeline has reached already is never shown (the cleared card before
    // the strip's first blob).
    if (seconds < this.nextFrame || seconds <= this.at) return false;
    this.at = seconds;
    this.nextFrame = seconds + 1 / FRAMES_PER_SECOND;
    return true;
  }

  // Shows the card, then waits until the moment of the yield.
  pause() {
    this.show();
    const due = this.start + this.at * 1000;
    return new Promise((resolve) => {
      this.wake = resolve;
      setTimeout(resolve, Math.max(0, due - performance.now()));
    });
  }

  // Lets the painting run to its end without pausing again.
  finish() {
    this.finished = true;
    if (this.wake) this.wake();
  }
}

// The engine paints one card at a time: each painting starts when the one
// before has returned.
let queue = Promise.resolve();

// A card being painted on a canvas.
export class Painting {
  // Starts painting the card of the two names on canvas, over about seconds
  // (0: at once), at scale (default pageScale()): the canvas takes 800 x 600
  // times it, shown 800 x 600 at most, with the greeting in lang ('':
  // English). done resolves to '' when the card is painted, else to the
  // reason it was refused (paintProblem).
  constructor(canvas, friendName, ownName, year, seconds, scale = pageScale(), lang = '') {
    this.scale = scale;
    canvas.width = CARD_WIDTH * scale;
    canvas.height = CARD_HEIGHT * scale;
    canvas.style.maxWidth = `${CARD_WIDTH}px`;
    canvas.style.height = 'auto';
    this.ctx = canvas.getContext('2d');
    this.abandoned = false;
    this.pacer = new Pacer(() => this.show(), seconds);
    this.done = queue.then(() => this.run(friendName, ownName, year, lang));
    queue = this.done.catch(() => {});
  }

  async run(friendName, ownName, year, lang) {
    const module = await loadEngine();
    const problem = await paintProblem(friendName, ownName, year, lang);
    if (problem) return problem;
    module.pacer = this.pacer;
    module._lumigram_set_scale(this.scale);
    this.pacer.begin();
    try {
      await withStrings(module, [friendName, ownName, lang], (a, b, c) =>
        module.ccall('lumigram_paint', 'number', ['number', 'number', 'number', 'number'], [a, b, year ?? 0, c],
          { async: true }));
    } finally {
      module.pacer = null;
    }
    this.show();
    return '';
  }

  show() {
    if (!this.abandoned) this.ctx.putImageData(watchedImage(), 0, 0);
  }

  // Shows the finished card at once.
  finishNow() {
    this.pacer.finish();
  }

  // Stops showing this card; the engine finishes it unseen, so that the next
  // card can start.
  abandon() {
    this.abandoned = true;
    this.finishNow();
  }
}

// A year that is not one: the engine refuses it with its own message, as it
// refuses one out of range.
const NOT_A_YEAR = -1;

// A form value as URLSearchParams reads it ('+' a space, %XX a byte), or null
// when its bytes are not UTF-8: URLSearchParams would make them U+FFFD and
// paint another name than the link's.
function formDecoded(value) {
  try {
    return decodeURIComponent(value.replace(/\+/g, ' '));
  } catch {
    return null;
  }
}

// The names, year and greeting language a link carries in its fragment:
// #to=Mary&from=John&year=2027&lang=de (no lang: English).
// The year, when given, is decimal digits alone ("1e3", "0x7e7", "2027.5" are
// no year; the engine refuses them); problem says why the link paints no card
// (a name that does not decode), as paintProblem does, else is empty.
export function cardFromFragment(hash) {
  const card = { to: '', from: '', year: null, lang: '', problem: '' };
  const seen = new Set();  // the first of a key counts, as URLSearchParams.get
  for (const pair of hash.replace(/^#/, '').split('&')) {
    if (pair === '') continue;
    const equals = pair.indexOf('=');
    const key = formDecoded(equals < 0 ? pair : pair.slice(0, equals));
    const value = formDecoded(equals < 0 ? '' : pair.slice(equals + 1));
    if (seen.has(key)) continue;
    seen.add(key);
    if (key === 'year') {
      card.year = value !== null && /^[0-9]+$/.test(value) && Number(value) >= 1 ? Number(value) : NOT_A_YEAR;
    } else if ((key === 'to' || key === 'from') && value === null) {
      card.problem = {
        key: key === 'to' ? 'friendNotUtf8' : 'ownNotUtf8',
        text: `the link's ${key === 'to' ? "friend's" : 'own'} name is not UTF-8 text; ask for the link again`,
      };
    } else if (key === 'to' || key === 'from') {
      card[key] = value;
    } else if (key === 'lang') {
      card.lang = value ?? '';
    }
  }
  return card;
}

// The link to page (an address without fragment) that paints this card; the
// default language, English, is left out as the desktop program leaves it.
export function cardLink(page, { to, from, year, lang }) {
  const params = new URLSearchParams({ to, from });
  if (year) params.set('year', String(year));
  if (lang && lang !== 'en') params.set('lang', lang);
  return `${page}#${params.toString()}`;
}
