// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/print_card_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

#include "output/output_error.h"
#include "output/print_card.h"

namespace lumigram {

// Lets the user choose a printer, a paper and whether the card fills the page, with a preview of
// the result. One QPrinter is shared by the choices and the preview: ChoosePrinter and ChoosePaper
// change it, then ask for a new preview, which calls back into the handler that draws the card.
// Choosing a printer also refills the paper list. The Print button prints nothing here; it closes
// the dialog as accepted.
PrintCardDialog::PrintCardDialog(const QImage& card, QWidget* parent)
    : QDialog(parent), card_(card), printer_(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution) {
  setWindowTitle(tr("Print the card"));
  printers_ = new QComboBox(this);
  printers_->setObjectName("Printer");
  printers_->addItems(QPrinterInfo::availablePrinterNames());
  printers_->setCurrentText(QPrinterInfo::defaultPrinterName());
  papers_ = new QComboBox(this);
  papers_->setObjectName("Paper");
  fit_ = new QCheckBox(tr("&Fit to page"), this);
  fit_->setObjectName("FitToPage");
  fit_->setToolTip(tr("Off: the card 26 mm from the paper's top left, 141 × 106 mm. On: as large as the page allows."));
  preview_ = new QPrintPreviewWidget(&printer_, this);
  preview_->setObjectName("Preview");
  preview_->setMinimumSize(360, 420);

  auto* form = new QFormLayout;
  form->addRow(tr("P&rinter:"), printers_);
  form->addRow(tr("P&aper:"), papers_);
  form->addRow(QString(), fit_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* print = buttons->addButton(tr("&Print"), QDialogButtonBox::AcceptRole);
  print->setDefault(true);
  print->setEnabled(printers_->count() > 0);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(preview_, 1);
  layout->addWidget(buttons);

  connect(preview_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* page) {
    // Caught here because Qt does not support exceptions that leave a slot; a failed preview is
    // only reported on stderr and the dialog goes on.
    try {
      DrawCardPage(*page, card_, fitToPage());
    } catch (const OutputError& error) {
      const QString why = QCoreApplication::translate("PrintCardDialog", "the print preview could not be drawn: %1")
                              .arg(QString::fromStdString(error.what()));
      std::fprintf(stderr, "lumigram: %s\n", qPrintable(why));
    }
  });
  connect(printers_, &QComboBox::currentTextChanged, this, &PrintCardDialog::ChoosePrinter);
  connect(papers_, &QComboBox::currentIndexChanged, this, &PrintCardDialog::ChoosePaper);
  connect(fit_, &QCheckBox::toggled, preview_, &QPrintPreviewWidget::updatePreview);
  // The lists were set up before the connections, so no slot has run yet; this call fills the
  // papers and draws the first preview.
  ChoosePrinter(printers_->currentText());
}

bool PrintCardDialog::fitToPage() const { return fit_->isChecked(); }

void PrintCardDialog::ChoosePrinter(const QString& name) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(name);
  // An unknown or empty name gives a null info: the printer then stays as it is, and its present
  // paper is the only one offered.
  if (!info.isNull()) printer_.setPrinterName(name);
  // Clearing and refilling move the current index; unblocked, ChoosePaper would set the first
  // paper on the printer before its own size is read below.
  const QSignalBlocker quiet(papers_);
  papers_->clear();
  const QList<QPageSize> sizes = info.isNull() ? QList<QPageSize>{printer_.pageLayout().pageSize()}
                                               : info.supportedPageSizes();
  for (const QPageSize& size : sizes) papers_->addItem(size.name(), QVariant::fromValue(size));
  papers_->setCurrentText(printer_.pageLayout().pageSize().name());
  preview_->updatePreview();
}

void PrintCardDialog::ChoosePaper(int index) {
  // A combo box without a current entry reports -1, for which there is no page size to set.
  if (index < 0) return;
  printer_.setPageSize(papers_->itemData(index).value<QPageSize>());
  preview_->updatePreview();
}

}  // namespace lumigram
