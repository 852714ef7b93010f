// SPDX-License-Identifier: GPL-3.0-or-later
// The card on screen: shows a canvas at one screen pixel per card pixel.
#pragma once

#include <QImage>
#include <QWidget>

namespace lumigram {

class Canvas;
struct Raster;

class CardView : public QWidget {
  Q_OBJECT

 public:
  // Shows canvas, which must outlive the view; sized to it and fixed.
  explicit CardView(const Canvas& canvas, QWidget* parent = nullptr);

  // Takes the canvas's current pixels and repaints the rectangle that changed.
  void Refresh();
  // The same with another picture of the canvas's size in its place (the
  // painting as it grows).
  void RefreshFrom(const Raster& picture);

  // What the view shows now: the canvas as of the last Refresh.
  const QImage& shown() const { return shown_; }

 signals:
  // The card was clicked with the left button, or Space or Esc pressed on it.
  void finishAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Show(QImage latest);

  const Canvas& canvas_;
  QImage shown_;
};

}  // namespace lumigram
