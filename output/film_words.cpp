// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/film_words.h"

#include <QCoreApplication>

namespace lumigram {

QString FilmFormatsHint() {
  // The English is the engine's kFilmFormatsHint (a test holds them equal).
  return QCoreApplication::translate("Film", "a film is .mp4 (H.264) or .webp (animated WebP)");
}

}  // namespace lumigram
