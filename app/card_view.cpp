// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/card_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "platform/canvas/canvas.h"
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
    int x0 = 0;
    while (a[x0] == b[x0]) ++x0;
    int x1 = width - 1;
    while (a[x1] == b[x1]) --x1;
    left = std::min(left, x0);
    right = std::max(right, x1);
  }
  if (top < 0) return QRect();
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

CardView::CardView(const Canvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas), shown_(ToQImage(canvas)) {
  setFixedSize(canvas.Width(), canvas.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the image
}

void CardView::Refresh() { Show(ToQImage(canvas_)); }

void CardView::RefreshFrom(const Raster& picture) { Show(ToQImage(picture)); }

void CardView::Show(QImage latest) {
  const QRect changed = ChangedRect(shown_, latest);
  shown_ = std::move(latest);
  if (!changed.isEmpty()) update(changed);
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
  painter.drawImage(event->rect(), shown_, event->rect());
}

}  // namespace lumigram
