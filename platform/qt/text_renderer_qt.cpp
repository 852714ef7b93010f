// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/text_renderer_qt.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "platform/qt/emoji_sequences.h"

namespace lumigram {

namespace {

// 96 dpi, as dots per metre (Qt reads it back as 96).
constexpr int kDotsPerMetre = 3780;

// The chancery fonts that stand in for one another, best first.
const QStringList& ScriptFamilies() {
  static const QStringList families{"Monotype Corsiva", "Z003", "TeX Gyre Chorus"};
  return families;
}

// Those of them Qt's font database holds, best first. Looked up once (each
// lookup lists every family): the database is filled once, at the first
// text, and the program adds no fonts to it.
const QStringList& InstalledScriptFamilies() {
  static const QStringList installed = [] {
    QStringList found;
    for (const QString& family : ScriptFamilies()) {
      if (QFontDatabase::hasFamily(family)) found << family;
    }
    return found;
  }();
  return installed;
}

QFont MakeFont(const FontSpec& wanted) {
  QFont font;
  const QString name = QString::fromStdString(wanted.name);
  const bool script = ScriptFamilies().contains(name, Qt::CaseInsensitive);
  if (script) {
    const QStringList& installed = InstalledScriptFamilies();
    if (installed.isEmpty()) {
      font.setStyleHint(QFont::Serif);
      font.setItalic(true);
    } else {
      font.setFamilies(installed);
    }
  } else if (!name.isEmpty()) {
    font.setFamily(name);
  } else {
    font.setStyleHint(QFont::SansSerif);
  }
  font.setPointSizeF(std::max(1.0, wanted.sizePoints));
  font.setBold(wanted.bold);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  // Unhinted glyph advances, whatever hinting fontconfig asks for.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QImage MakeSurface(int width, int height) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::transparent);
  return image;
}

// The colour emoji font that draws every emoji sequence (families, flags,
// keycaps, skin tones) as one picture.
constexpr char kEmojiFamily[] = "Noto Color Emoji";

// Colour bitmap fonts (emoji) have no outlines; asking one for an outline
// leaves Qt's engine unable to draw its bitmaps, so it is never asked.
bool HasBitmapGlyphs(const QRawFont& font) {
  return !font.fontTable("CBLC").isEmpty() || !font.fontTable("sbix").isEmpty();
}

// The text's glyphs as outlines, filled with antialiasing onto ink: the
// font's own curves, unhinted, so no fontconfig setting (hinting,
// antialiasing, subpixel order, autohinter) reaches them. Colour bitmap
// glyphs (emoji) are drawn onto colour as the font engine scales them.
void DrawGlyphs(QPainter& ink, QPainter& colour, const QTextLayout& layout, QPointF origin) {
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    if (HasBitmapGlyphs(font)) {
      colour.drawGlyphRun(origin, run);
      continue;
    }
    // Glyph by glyph, each blended over those before it: faster than one
    // path of the whole line.
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    for (qsizetype k = 0; k < indexes.size(); ++k) {
      ink.fillPath(font.pathForGlyph(indexes[k]).translated(origin + positions[k]), Qt::black);
    }
  }
}

// A line ready for the layout: its emoji sequences set in the colour emoji
// font, whole (the line's own font, and the system's fallback for what it
// lacks, would draw a sequence character by character, as text), and without
// U+FE0F, which the emoji font lacks: Qt would give it another font and so
// cut the sequence (1️⃣ would be "1" and an empty key).
struct EmojiLine {
  QString text;
  QList<QTextLayout::FormatRange> formats;
};
EmojiLine WithEmoji(const QString& text, const QFont& font) {
  const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size()));
  const std::vector<TextRange> sequences = EmojiSequences(units);
  if (sequences.empty()) return {text, {}};
  QFont emoji(font);
  emoji.setFamilies({kEmojiFamily});
  QTextCharFormat format;
  format.setFont(emoji, QTextCharFormat::FontPropertiesAll);
  EmojiLine line;
  qsizetype copied = 0;
  for (const TextRange& range : sequences) {
    const auto start = static_cast<qsizetype>(range.start), length = static_cast<qsizetype>(range.length);
    line.text += text.mid(copied, start - copied);
    const QString sequence = text.mid(start, length).remove(QChar(0xFE0F));
    line.formats.append({static_cast<int>(line.text.size()), static_cast<int>(sequence.size()), format});
    line.text += sequence;
    copied = start + length;
  }
  line.text += text.mid(copied);
  return line;
}

// The pixel of the mask: colour over ink, as the two surfaces hold them
// (premultiplied); the colour unpremultiplied, as the canvas packs it.
void MaskPixel(QRgb ink, QRgb colour, std::uint8_t& coverage, std::uint32_t& pixel) {
  const int ca = qAlpha(colour), ia = qAlpha(ink);
  coverage = static_cast<std::uint8_t>(ca + (ia * (255 - ca) + 127) / 255);
  if (ca == 0 || ca < ia) {
    pixel = kInkPixel;
    return;
  }
  const auto straight = [ca](int premultiplied) {
    return static_cast<std::uint32_t>(std::min(255, (premultiplied * 255 + ca / 2) / ca));
  };
  pixel = straight(qRed(colour)) | straight(qGreen(colour)) << 8 | straight(qBlue(colour)) << 16;
}

// At scale k the glyphs are filled k times larger, in device pixels: the
// same layout and outlines, finer; the mask's place and size are device
// pixels, its line height the logical one.
GlyphMask RenderWith(const QFont& font, std::string_view utf8, int k) {
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QImage probe = MakeSurface(1, 1);
  const QFontMetrics metrics(font, &probe);

  GlyphMask mask;
  mask.lineHeight = metrics.height();
  if (text.isEmpty()) return mask;

  // One line, never wrapped, shaped as drawText would shape it.
  const EmojiLine shaped = WithEmoji(text, font);
  QTextLayout layout(shaped.text, font, &probe);
  layout.setFormats(shaped.formats);
  QTextOption oneLine;
  oneLine.setWrapMode(QTextOption::NoWrap);
  layout.setTextOption(oneLine);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(0);
  layout.endLayout();

  // Room around the text cell for italic overhangs and synthetic bold.
  const int margin = metrics.height();
  QImage surface =
      MakeSurface(k * (static_cast<int>(std::ceil(line.naturalTextWidth())) + 2 * margin), k * 3 * margin);
  QImage colours = MakeSurface(surface.width(), surface.height());
  bool coloured = false;
  {
    QPainter ink(&surface);
    QPainter colour(&colours);
    for (QPainter* painter : {&ink, &colour}) {
      painter->setRenderHint(QPainter::Antialiasing, true);
      painter->setRenderHint(QPainter::SmoothPixmapTransform, true);  // emoji bitmaps scaled smoothly
      painter->setPen(Qt::black);
      if (k != 1) painter->scale(k, k);
    }
    // Glyph positions are from the line's top; its baseline goes where the
    // font's own ascent puts it below the text cell's top.
    DrawGlyphs(ink, colour, layout, QPointF(margin, margin + metrics.ascent() - line.ascent()));
  }
  for (int y = 0; y < colours.height() && !coloured; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
    coloured = std::any_of(row, row + colours.width(), [](QRgb p) { return qAlpha(p) != 0; });
  }

  const int width = surface.width(), height = surface.height();
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(surface.constScanLine(y));
    const auto* inColour = reinterpret_cast<const QRgb*>(colours.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      if (qAlpha(line[x]) == 0 && qAlpha(inColour[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return mask;

  mask.left = left - k * margin;
  mask.top = top - k * margin;
  mask.width = right - left + 1;
  mask.height = bottom - top + 1;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  if (coloured) mask.colours.resize(mask.coverage.size());
  for (int y = 0; y < mask.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(surface.constScanLine(top + y));
    const auto* inColour = reinterpret_cast<const QRgb*>(colours.constScanLine(top + y));
    for (int x = 0; x < mask.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * mask.width + x;
      if (!coloured) {
        mask.coverage[at] = static_cast<std::uint8_t>(qAlpha(line[left + x]));
        continue;
      }
      MaskPixel(line[left + x], inColour[left + x], mask.coverage[at], mask.colours[at]);
    }
  }
  return mask;
}

// Bold the way the desktop's text drawing fakes it for a face without a bold
// style: every glyph pixel also inks its right-hand neighbour (at scale k,
// the k device pixels to its right).
GlyphMask Embolden(const GlyphMask& regular, int k) {
  GlyphMask bold = regular;
  if (regular.width == 0) return bold;
  bold.width = regular.width + k;
  bold.coverage.assign(static_cast<std::size_t>(bold.width) * bold.height, 0);
  if (!regular.colours.empty()) bold.colours.assign(bold.coverage.size(), kInkPixel);
  for (int y = 0; y < regular.height; ++y) {
    for (int x = 0; x < bold.width; ++x) {
      const auto at = [&](int column) -> std::uint8_t {
        if (column < 0 || column >= regular.width) return 0;
        return regular.coverage[static_cast<std::size_t>(y) * regular.width + column];
      };
      // The pixel takes the coverage, and the colour, of the strongest of
      // those it stands for.
      int from = x;
      for (int shift = 1; shift <= k; ++shift) {
        if (at(x - shift) > at(from)) from = x - shift;
      }
      bold.coverage[static_cast<std::size_t>(y) * bold.width + x] = at(from);
      if (!bold.colours.empty() && from >= 0 && from < regular.width) {
        bold.colours[static_cast<std::size_t>(y) * bold.width + x] =
            regular.colours[static_cast<std::size_t>(y) * regular.width + from];
      }
    }
  }
  return bold;
}

}  // namespace

GlyphMask QtTextRenderer::Render(std::string_view utf8, const FontSpec& font) const {
  const int k = std::max(font.scale, 1);
  GlyphMask mask = RenderWith(MakeFont(font), utf8, k);
  if (font.bold) {
    // Some faces (the chancery fonts among them) have no bold style, and Qt
    // does not always synthesise one: then the bold request draws regular.
    FontSpec regularFont = font;
    regularFont.bold = false;
    const GlyphMask regular = RenderWith(MakeFont(regularFont), utf8, k);
    if (regular.coverage == mask.coverage && regular.colours == mask.colours && regular.width == mask.width) {
      mask = Embolden(regular, k);
    }
  }
  return mask;
}

}  // namespace lumigram
