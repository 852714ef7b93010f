// SPDX-License-Identifier: GPL-3.0-or-later
// The words a shared card is greeted with, in one place: the heading and the
// page's title ("A card for Mary from John") and the name its PNG is saved
// under ("Card for Mary from John.png"), in the page's language (words: its
// row's page words in languages.json).
import { fill } from './words.js';

// Characters no file name may hold on a common system (Windows' reserved
// ones, control characters) and the direction marks that could make a name
// look as if it ended in another extension.
const UNSAFE_IN_FILE_NAMES = /[<>:"/\\|?*\u0000-\u001f\u007f\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
// File systems allow 255 bytes in a name; the names' part stays well below.
const MAX_NAME_BYTES = 200;

// The words for a card to, from, either or neither: words[prefix + 'ForFrom'],
// ...'For', ...'From', or the one without names.
function forAndFrom(words, prefix, withoutNames, to, from) {
  if (to && from) return fill(words[`${prefix}ForFrom`], { to, from });
  if (to) return fill(words[`${prefix}For`], { to });
  if (from) return fill(words[`${prefix}From`], { from });
  return words[withoutNames];
}

// The heading a card's link is greeted with: "A card for Mary from John".
export function greetingHeading({ to, from }, words) {
  return forAndFrom(words, 'heading', 'heading', to.trim(), from.trim());
}

// The name the card's PNG is saved under: "Card for Mary from John.png",
// with characters unsafe in file names replaced by "_" and long names cut.
export function cardFileName({ to, from }, words) {
  const safe = (name) => name.trim().replace(UNSAFE_IN_FILE_NAMES, '_');
  const name = forAndFrom(words, 'file', 'fileNone', safe(to), safe(from));
  const encoder = new TextEncoder();
  let kept = '';
  for (const character of name) {
    if (encoder.encode(kept + character).length > MAX_NAME_BYTES) break;
    kept += character;
  }
  return `${kept.trimEnd()}.png`;
}
