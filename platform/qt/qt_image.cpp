// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_image.h"

namespace lumigram {

namespace {

// The source must hold height rows of width pixels each, packed without gaps.
QImage ToQImage(const std::uint32_t* pixels, int width, int height) {
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Widened before multiplying, so the offset of a late row in a large picture cannot overflow
    // int.
    const std::uint32_t* src = pixels + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = src[x];  // 0x00BBGGRR
      // Red and blue trade places and alpha becomes 255: 0x00112233 is stored as 0xff332211.
      line[x] = qRgb(static_cast<int>(c & 0xff), static_cast<int>((c >> 8) & 0xff), static_cast<int>((c >> 16) & 0xff));
    }
  }
  return out;
}

}  // namespace

QImage ToQImage(const Raster& raster) { return ToQImage(raster.pixels.data(), raster.width, raster.height); }

QImage ToQImage(const Canvas& canvas) { return ToQImage(canvas.Pixels(), canvas.Width(), canvas.Height()); }

Raster FromQImage(const QImage& image) {
  // Converted first, so that each row can be read as QRgb whatever format the image came in.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Raster out(rgb.width(), rgb.height(), 0);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      // The top byte stays zero: 0xff332211 becomes 0x00112233 again.
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint32_t>(
          qRed(line[x]) | qGreen(line[x]) << 8 | qBlue(line[x]) << 16);
    }
  }
  return out;
}

}  // namespace lumigram
