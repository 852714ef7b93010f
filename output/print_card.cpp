#include "output/print_card.h"

#include <QtPrintSupport/qtprintsupportglobal.h>

#if QT_CONFIG(printer)
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#endif

#include <filesystem>
#include <string>
#include <system_error>

#include "card/card.h"
#include "output/output_error.h"
#include "platform/folders.h"
#include "platform/image_file.h"
#include "platform/qt_image.h"

namespace lumigram {

namespace {

// Where the card goes on the paper, in twips (1/1440 inch) from its top left.
constexpr double kTwipsPerInch = 1440;
constexpr double kPrintLeft = 1500;
constexpr double kPrintTop = 1500;
constexpr double kPrintWidth = 8000;
constexpr double kPrintHeight = 6000;

}  // namespace

void PrintCard(Card& card) {
#if QT_CONFIG(printer)
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) {
    throw OutputError(
        "no default printer is set up. Add a printer in the system's printer settings and make it the default.");
  }
  const std::string printerName = target.printerName().toStdString();

  const std::filesystem::path file = PrintImagePath();
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw FileError(file.parent_path(), error.message());
  PictureFiles& files = card.runtime.Files();
  files.Save(card.Picture6.Image(), file);
  card.Picture6.SetPicture(files.Load(file));

  QPrinter printer(target, QPrinter::HighResolution);
  printer.setFullPage(true);  // coordinates from the paper's edge, not the printable area's
  printer.setDocName(QString::fromStdString(card.imeslike.empty() ? std::string("Lumigram card") : card.imeslike));
  QPainter painter;
  if (!painter.begin(&printer)) {
    throw OutputError("the printer \"" + printerName + "\" could not start a page. Check that it is on and ready.");
  }
  const double scale = printer.resolution() / kTwipsPerInch;
  painter.drawImage(QRectF(kPrintLeft * scale, kPrintTop * scale, kPrintWidth * scale, kPrintHeight * scale),
                    ToQImage(*card.Picture6.Picture()));
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    throw OutputError("the printer \"" + printerName + "\" did not take the page. Check the printer's queue.");
  }
#else
  (void)card;
  throw OutputError("this build of Lumigram has no printing support. Save the card and print the file instead.");
#endif
}

}  // namespace lumigram
