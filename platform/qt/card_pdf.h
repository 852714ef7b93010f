// SPDX-License-Identifier: GPL-3.0-or-later
// A card as a one-page PDF for printing: the page is the card at its print
// size, 141 x 106 mm, the picture on it stored losslessly.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/canvas/canvas.h"

namespace lumigram {

// The PDF's page: 400 x 300 points, the card's 800 x 600 pixels at 144 dpi
// (141.1 x 105.8 mm). A card at scale k fills it at 144 k dpi.
inline constexpr double kCardPagePointsWide = 400, kCardPagePointsHigh = 300;

// The scale a card is written to a PDF at unless asked otherwise: 432 dpi.
inline constexpr int kPdfCardScale = 3;

// "Card for FRIEND from YOURS", the document's title.
std::string CardPdfTitle(std::string_view friendName, std::string_view ownName);

// The bytes of a PDF of one page holding the card, its picture exactly the
// page (Flate-compressed, every pixel kept), with the title. Needs a
// QGuiApplication.
std::string EncodeCardPdf(const Raster& card, std::string_view title);

// Writes it to path, whole or not at all (platform/files/atomic_file.h).
// Throws FileError.
void WriteCardPdf(const Raster& card, std::string_view title, const std::filesystem::path& path);

}  // namespace lumigram
