// SPDX-License-Identifier: GPL-3.0-or-later
// The print dialog: a preview of the page, the printer and paper to print on,
// and whether the card keeps its own place and size or fills the page.
#pragma once

#include <QDialog>
#include <QImage>
#include <QPrinter>

class QCheckBox;
class QComboBox;
class QPrintPreviewWidget;

namespace lumigram {

class PrintCardDialog : public QDialog {
  Q_OBJECT

 public:
  // Starts on the default printer and its paper, the card 1500 twips from
  // the paper's top left at 141 x 106 mm.
  explicit PrintCardDialog(const QImage& card, QWidget* parent = nullptr);

  // The printer and paper chosen; valid while the dialog lives.
  QPrinter& printer() { return printer_; }
  bool fitToPage() const;

 private:
  void ChoosePrinter(const QString& name);
  void ChoosePaper(int index);

  QImage card_;
  QPrinter printer_;
  QComboBox* printers_;
  QComboBox* papers_;
  QCheckBox* fit_;
  QPrintPreviewWidget* preview_;
};

}  // namespace lumigram
