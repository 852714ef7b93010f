// SPDX-License-Identifier: GPL-3.0-or-later
// The film's words for a user who named a file of no film format, in the
// desktop's language: the film engine's hint (film/film_format.h) worded at
// the Qt edge, for lumigram-card and the window.
#pragma once

#include <QString>

namespace lumigram {

// "a film is .mp4 (H.264) or .webp (animated WebP)".
QString FilmFormatsHint();

}  // namespace lumigram
