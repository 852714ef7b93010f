// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/qpainter_replay.h"

#include <QPen>

#include <cmath>

#include "platform/qt/qt_image.h"

namespace lumigram::bench {

namespace {

// Turns a card's canvas calls into a self-contained list and makes them again with QPainter.
// Observe stores each call with its numbers, putting pictures and texts in side lists that the
// call's extra indexes. Replay walks the list and picks the image and painter by canvas number,
// while the pen, background and picture kept for each canvas carry over from call to call, and
// from one replay to the next.
QRgb ToQRgb(Colour c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Nearest(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

CallRecorder::CallRecorder(Card& card) : CardObserver(card) {
  for (int k = 0; k < 6; ++k) sizes[k] = QSize(canvas(k).Width(), canvas(k).Height());
}

void CallRecorder::Observe(const Canvas& canvas, const CanvasCall& call) {
  const std::uint8_t index = IndexOf(canvas);
  Call out{call.op, index, 0, call.x1, call.y1, call.x2, call.y2, call.colour};
  if (call.op == CanvasCall::Op::Picture) {
    // The size before the push is the index the new entry will have.
    out.extra = static_cast<std::uint32_t>(pictures.size());
    pictures.push_back(ToQImage(*call.picture));
  } else if (call.op == CanvasCall::Op::Print) {
    out.extra = static_cast<std::uint32_t>(texts.size());
    // Font, ink and position are read from the canvas now, because later calls may find them
    // changed.
    texts.push_back({std::string(call.text), FontSpec{canvas.FontName, canvas.FontSize, canvas.FontBold},
                     canvas.ForeColor, canvas.CurrentX, canvas.CurrentY});
  }
  calls.push_back(out);
}

QPainterCanvases::QPainterCanvases(const std::array<QSize, 6>& sizes, const TextRenderer* text) : text_(text) {
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    images_[k] = QImage(sizes[k], QImage::Format_RGB32);
    back_[k] = ToQRgb(kDefaultBackColour);
    images_[k].fill(back_[k]);
    // The painters stay open on the images; being declared after them, they are destroyed first,
    // as QPainter requires of its device.
    painters_[k] = std::make_unique<QPainter>(&images_[k]);
    painters_[k]->setRenderHint(QPainter::Antialiasing, false);
    painters_[k]->setBrush(Qt::NoBrush);
    pen_[k] = ToQRgb(0);
    painters_[k]->setPen(QPen(QColor(pen_[k]), 1));
  }
}

void QPainterCanvases::Replay(const CallRecorder& recording) {
  for (const CallRecorder::Call& call : recording.calls) {
    const int k = call.canvas;
    QImage& image = images_[k];
    QPainter& painter = *painters_[k];
    // pen_ mirrors the painter's pen, so a run of calls in one colour sets it only once.
    auto usePen = [&](Colour c) {
      const QRgb rgb = ToQRgb(c);
      if (rgb != pen_[k]) {
        pen_[k] = rgb;
        painter.setPen(QPen(QColor(rgb), 1));
      }
    };
    // Lays down the background, then the canvas's picture if it has one; Source mode overwrites
    // pixels instead of blending.
    auto erase = [&] {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.fillRect(image.rect(), QColor(back_[k]));
      if (picture_[k] != nullptr) painter.drawImage(0, 0, *picture_[k]);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    switch (call.op) {
      case CanvasCall::Op::BackColor:
        // Only the background is filled here; a picture set earlier stays remembered and returns
        // with the next Cls.
        back_[k] = ToQRgb(call.colour);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), QColor(back_[k]));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
      case CanvasCall::Op::Cls:
        erase();
        break;
      case CanvasCall::Op::Picture:
        // This points into the recording, which must therefore stay alive and unchanged between
        // replays; it is set before erase, which draws it.
        picture_[k] = &recording.pictures[call.extra];
        erase();
        break;
      case CanvasCall::Op::Point: {
        const int x = Nearest(call.x1), y = Nearest(call.y1);
        // Points off the image are skipped, since QImage::pixel is only valid inside; the sum
        // keeps the reads from being optimised away.
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) sink_ += image.pixel(x, y);
        break;
      }
      case CanvasCall::Op::PSet: {
        const int x = Nearest(call.x1), y = Nearest(call.y1);
        if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, ToQRgb(call.colour));
        break;
      }
      case CanvasCall::Op::Line:
        usePen(call.colour);
        painter.drawLine(QPoint(Nearest(call.x1), Nearest(call.y1)), QPoint(Nearest(call.x2), Nearest(call.y2)));
        break;
      case CanvasCall::Op::Circle: {
        // Written as negations so that NaN is dropped along with negative values.
        if (!(call.x2 >= 0) || !(call.y2 >= 0)) break;
        // The radius is the longer half-axis and y2 the ratio of height to width: radius 10 gives
        // 10 by 5 at 0.5, and 5 by 10 at 2.
        float rx = call.x2, ry = call.x2;
        if (call.y2 < 1) {
          ry = call.x2 * call.y2;
        } else if (call.y2 > 1) {
          rx = call.x2 / call.y2;
        }
        usePen(call.colour);
        painter.drawEllipse(QPoint(Nearest(call.x1), Nearest(call.y1)), Nearest(rx), Nearest(ry));
        break;
      }
      case CanvasCall::Op::Print: {
        const CallRecorder::Text& t = recording.texts[call.extra];
        if (text_ == nullptr) break;
        // The text is rendered anew at each replay, so its cost counts in the replay's time.
        const GlyphMask m = text_->Render(t.utf8, t.font);
        if (m.width == 0) break;
        QImage glyphs(m.width, m.height, QImage::Format_ARGB32_Premultiplied);
        const QRgb ink = ToQRgb(t.ink);
        for (int y = 0; y < m.height; ++y) {
          auto* line = reinterpret_cast<QRgb*>(glyphs.scanLine(y));
          for (int x = 0; x < m.width; ++x) {
            const int a = m.coverage[static_cast<std::size_t>(y) * m.width + x];
            // The image format expects colours already multiplied by alpha: red 200 at coverage
            // 128 is stored as 100.
            line[x] = qPremultiply(qRgba(qRed(ink), qGreen(ink), qBlue(ink), a));
          }
        }
        // The mask's left and top shift it from the rounded print position.
        painter.drawImage(Nearest(t.x) + m.left, Nearest(t.y) + m.top, glyphs);
        break;
      }
    }
  }
}

}  // namespace lumigram::bench
