// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawing for the canvas through Qt's font engine. Needs a
// QGuiApplication.
#pragma once

#include "platform/canvas/canvas.h"

namespace lumigram {

// Renders with the named family where installed, else, for a script font, the
// first installed of the chancery fonts that stand in for one another
// (ScriptFamilies() in the .cpp), else Qt's own substitute; points
// become pixels at 96 dpi. Glyphs are the font's outlines, unhinted, filled
// with greyscale antialiasing by Qt's own rasteriser: fontconfig's hinting,
// antialiasing and subpixel settings never reach them. Colour emoji are the
// font's bitmaps, scaled.
class QtTextRenderer : public TextRenderer {
 public:
  GlyphMask Render(std::string_view utf8, const FontSpec& font) const override;
};

}  // namespace lumigram
