// SPDX-License-Identifier: GPL-3.0-or-later
// The one point where canvas pixels become a QImage and back: the window's
// display, image files, printing and the clipboard all go through here.
#pragma once

#include <QImage>

#include "platform/canvas/canvas.h"

namespace lumigram {

// An opaque QImage (Format_RGB32) of the raster, pixel for pixel.
QImage ToQImage(const Raster& raster);
QImage ToQImage(const Canvas& canvas);

// The raster of any QImage; alpha is dropped.
Raster FromQImage(const QImage& image);

}  // namespace lumigram
