// SPDX-License-Identifier: GPL-3.0-or-later
// The words a shared card is greeted with, in one place: the heading and the
// page's title ("A card for Mary from John") and the name its PNG is saved
// under ("Card for Mary from John.png").

// Characters no file name may hold on a common system (Windows' reserved
// ones, control characters) and the direction marks that could make a name
// look as if it ended in another extension.
const UNSAFE_IN_FILE_NAMES = /[<>:"/\\|?*\u0000-\u001f\u007f\u200e\u200f\u202a-\u202e\u2066-\u2069]/g;
// File systems allow 255 bytes in a name; the names' part stays well below.
const MAX_NAME_BYTES = 200;
const FILE_NAME_WITHOUT_NAMES = 'Lumigram card';

// "for Mary from John", "for Mary", "from John", or '' without names.
function forAndFrom(to, from) {
  return [to && `for ${to}`, from && `from ${from}`].filter(Boolean).join(' ');
}

// The heading a card's link is greeted with: "A card for Mary from John".
export function greetingHeading({ to, from }) {
  const words = forAndFrom(to.trim(), from.trim());
  return words ? `A card ${words}` : 'A card';
}

// The name the card's PNG is saved under: "Card for Mary from John.png",
// with characters unsafe in file names replaced by "_" and long names cut.
export function cardFileName({ to, from }) {
  const words = forAndFrom(to.trim(), from.trim()).replace(UNSAFE_IN_FILE_NAMES, '_');
  if (!words) return `${FILE_NAME_WITHOUT_NAMES}.png`;
  const encoder = new TextEncoder();
  let kept = '';
  for (const character of `Card ${words}`) {
    if (encoder.encode(kept + character).length > MAX_NAME_BYTES) break;
    kept += character;
  }
  return `${kept.trimEnd()}.png`;
}
