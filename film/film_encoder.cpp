// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/film_encoder.h"

#include "film/mp4_encoder.h"
#include "film/webp_encoder.h"

namespace lumigram {

std::unique_ptr<FilmEncoder> OpenFilmEncoder(FilmFormat format, const std::filesystem::path& file,
                                             const FilmShape& shape) {
  // Every format other than kMp4 goes to the WebP encoder, so a new enum value needs its own
  // branch here.
  return format == FilmFormat::kMp4 ? OpenMp4Encoder(file, shape) : OpenWebpEncoder(file, shape);
}

}  // namespace lumigram
