// SPDX-License-Identifier: GPL-3.0-or-later
// The animated WebP film, through libwebp's animation encoder (libwebpmux):
// lossless frames, looping for ever.
#pragma once

#include "film/film_encoder.h"

namespace lumigram {

std::unique_ptr<FilmEncoder> OpenWebpEncoder(const std::filesystem::path& file, const FilmShape& shape);

}  // namespace lumigram
