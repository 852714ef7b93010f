// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/card_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "platform/canvas/canvas.h"
#include "platform/canvas/scaled_canvas.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

namespace {

// The smallest rectangle holding every pixel where the two images of one size
// differ; empty when they are equal.
QRect ChangedRect(const QImage& before, const QImage& after) {
  const int width = after.width();
  const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
  int top = -1, bottom = -1, left = width, right = -1;
  for (int y = 0; y < after.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    if (std::memcmp(a, b, rowBytes) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // memcmp has found a difference in this row, so both scans stop inside it without a bounds
    // check. With differences at columns 1 and 3, x0 ends at 1 and x1 at 3.
    int x0 = 0;
    while (a[x0] == b[x0]) ++x0;
    int x1 = width - 1;
    while (a[x1] == b[x1]) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (top < 0) return QRect();
  // Both corners are inclusive: left 1 and right 3 make a width of 3.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

CardView::CardView(const Canvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas), shown_(ToQImage(canvas)) {
  setFixedSize(canvas.Width(), canvas.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the image
}

void CardView::Refresh() {
  if (scaled_ != nullptr) return Show(ToQImage(scaled_->Image()));
  Show(ToQImage(canvas_));
}

void CardView::RefreshFrom(const Raster& picture) { Show(ToQImage(picture)); }

void CardView::Show(QImage latest) {
  const int k = std::max(1, latest.width() / std::max(1, canvas_.Width()));
  latest.setDevicePixelRatio(k);
  const bool sameSize = latest.size() == shown_.size();
  const QRect changed = sameSize ? ChangedRect(shown_, latest) : latest.rect();
  shown_ = std::move(latest);
  if (changed.isEmpty()) return;
  // The changed device pixels, as the view's own (logical) pixels around them.
  update(QRect(QPoint(changed.left() / k, changed.top() / k), QPoint(changed.right() / k, changed.bottom() / k)));
}

void CardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit finishAsked();
  QWidget::mousePressEvent(event);
}

void CardView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
    emit finishAsked();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A scale the screen's ratio does not match (1.5: the scale-2 card) is
  // reduced smoothly; at a whole ratio the device pixels land one to one.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const qreal k = shown_.devicePixelRatio();
  const QRect r = event->rect();
  painter.drawImage(QRectF(r), shown_, QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k));
}

}  // namespace lumigram
