// SPDX-License-Identifier: GPL-3.0-or-later
// The MP4 film: H.264 (libx264, yuv420p, BT.601 limited range) at shape's
// frame rate, a keyframe every 2 seconds, the index at the front.
#pragma once

#include "film/film_encoder.h"

namespace lumigram {

std::unique_ptr<FilmEncoder> OpenMp4Encoder(const std::filesystem::path& file, const FilmShape& shape);

}  // namespace lumigram
