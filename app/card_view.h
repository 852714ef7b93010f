// SPDX-License-Identifier: GPL-3.0-or-later
// The card on screen: shows a canvas at one screen pixel per card pixel, or
// its scaled copy (a card at scale k) at k screen pixels per card pixel each
// way, its device pixels one to one on a screen of device pixel ratio k.
#pragma once

#include <QImage>
#include <QWidget>

namespace lumigram {

class Canvas;
class ScaledCanvas;
struct Raster;

class CardView : public QWidget {
  Q_OBJECT

 public:
  // Shows canvas, which must outlive the view; sized to it and fixed.
  explicit CardView(const Canvas& canvas, QWidget* parent = nullptr);

  // Takes the canvas's current pixels and repaints the rectangle that changed.
  void Refresh();
  // The same with another picture of the canvas's size, or of its scaled
  // copy's, in its place (the painting as it grows).
  void RefreshFrom(const Raster& picture);
  // Shows scaled (which must outlive the view) from the next Refresh on, in
  // the canvas's place; null: the canvas again.
  void ShowScaled(const ScaledCanvas* scaled) { scaled_ = scaled; }

  // What the view shows now: the canvas (or its scaled copy) as of the last
  // Refresh, its device pixel ratio the copy's scale.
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
  const ScaledCanvas* scaled_ = nullptr;
  QImage shown_;
};

}  // namespace lumigram
