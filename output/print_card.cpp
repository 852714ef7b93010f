// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/print_card.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <string>
#include <system_error>

#include "card/card.h"
#include "output/output_error.h"
#include "output/sharp_card.h"
#include "platform/files/folders.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

namespace {

// Where the card goes on the paper, in twips (1/1440 inch) from its top left.
constexpr double kTwipsPerInch = 1440;
constexpr double kPrintLeft = 1500;
constexpr double kPrintTop = 1500;
constexpr double kPrintWidth = 8000;
constexpr double kPrintHeight = 6000;

}  // namespace

QRectF CardRectOnPage(const QPrinter& printer, bool fitToPage) {
  // Device pixels per twip. At 600 dpi this is 600/1440, so the left edge of 1500 twips falls at
  // pixel 625 and the width of 8000 twips becomes about 3333 pixels.
  const double scale = printer.resolution() / kTwipsPerInch;
  if (!fitToPage) return QRectF(kPrintLeft * scale, kPrintTop * scale, kPrintWidth * scale, kPrintHeight * scale);
  // Measured from the paper's corner with the margins included, which agrees with the full page
  // mode set in DrawCardPage.
  const QRectF paintable = printer.pageLayout().paintRectPixels(printer.resolution());
  QSizeF size(kPrintWidth, kPrintHeight);
  // Only the 4:3 shape of the size matters here. A printable area of 4800 x 6600 pixels gives 4800
  // x 3600, limited by the width.
  size.scale(paintable.size(), Qt::KeepAspectRatio);
  QRectF place(QPointF(), size);
  place.moveCenter(paintable.center());
  return place;
}

int PrintScaleOn(const QPrinter& printer, bool fitToPage) {
  // Pixels divided by dots per inch give the printed width in inches. At the card's own size that
  // is 8000/1440, about 5.56 inches, which needs 1667 pixels for 300 dpi: 800 x 2 falls short, so
  // the scale is 3.
  return PrintScale(CardRectOnPage(printer, fitToPage).width() / printer.resolution());
}

void DrawCardPage(QPrinter& printer, const QImage& card, bool fitToPage) {
  const QString printerName = printer.printerName();
  printer.setFullPage(true);  // coordinates from the paper's edge, not the printable area's
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw OutputError(QCoreApplication::translate(
                          "PrintCard", "the printer \"%1\" could not start a page. Check that it is on and ready.")
                          .arg(printerName)
                          .toStdString(),
                      {.retry = true});
  }
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  painter.drawImage(CardRectOnPage(printer, fitToPage), card);
  // Some failures show only once the page is handed over, so both the result of end() and the
  // printer's state are checked.
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw OutputError(QCoreApplication::translate(
                          "PrintCard", "the printer \"%1\" did not take the page. Check the printer's queue.")
                          .arg(printerName)
                          .toStdString(),
                      {.retry = true});
  }
}

void PrintCardOn(Card& card, QPrinter& printer, bool fitToPage) {
  const std::filesystem::path file = PrintImagePath();
  std::error_code error;
  // Folders that already exist are no error; the error code is set only when they cannot be made.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw FileError(file.parent_path(), error.message());
  PictureFiles& files = card.runtime.Files();
  files.Save(card.Picture6.Image(), file);
  // The picture is replaced before anything is printed, so a printer failure further down leaves
  // both the file and the new background in place.
  card.Picture6.SetPicture(files.Load(file));

  // The name has to be set before DrawCardPage, since beginning to paint starts the print job that
  // carries it.
  printer.setDocName(card.imeslike.empty() ? QCoreApplication::translate("PrintCard", "Lumigram card")
                                          : QString::fromStdString(card.imeslike));
  // The scale and the drawing must get the same fitToPage, or the image would be rendered for
  // another size than it is drawn at.
  DrawCardPage(printer, ToQImage(CardAtScale(card, PrintScaleOn(printer, fitToPage))), fitToPage);
}

std::string PrintCard(Card& card) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) {
    throw OutputError(QCoreApplication::translate("PrintCard",
                                                  "no default printer is set up. Add a printer in the system's "
                                                  "printer settings and make it the default.")
                          .toStdString(),
                      {.retry = true});
  }
  // HighResolution takes the resolution from the printer, and CardRectOnPage and PrintScaleOn
  // calculate with that value.
  QPrinter printer(target, QPrinter::HighResolution);
  PrintCardOn(card, printer, false);
  return target.printerName().toStdString();
}

}  // namespace lumigram
