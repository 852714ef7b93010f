// SPDX-License-Identifier: GPL-3.0-or-later
// Where the print dialog's printing puts the card on the page: at its own
// place and size, or fitted to the page. The page is a PDF that Qt writes
// itself (no print queue needed), rendered with poppler's pdftoppm.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "card/card.h"
#include "output/print_card.h"
#include "platform/qt/image_file.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

using testing::Q;
using testing::RunTool;

constexpr int kRenderDpi = 144;  // 1500 twips = 150 pixels, the card renders 1:1 at its own size

// The box of everything that is not paper on the page rendered at kRenderDpi.
QRect InkOnPage(const std::filesystem::path& pdf, const std::filesystem::path& folder) {
  const auto ppm = RunTool("pdftoppm", {"-r", QString::number(kRenderDpi), "-png", "-singlefile", Q(pdf),
                                        Q(folder / "page")});
  if (ppm.exitCode != 0) return {};
  const QImage page = QImage(Q(folder / "page.png")).convertToFormat(QImage::Format_RGB32);
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250) continue;  // paper
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct PlacementCase {
  const char* name;
  QPageSize::PageSizeId paper;
  QPageLayout::Orientation orientation;
  bool fit;
};

TEST(PrintPlacement, the_card_at_its_own_place_or_fitted_to_the_page) {
  const PlacementCase cases[] = {
      {"A4, own place", QPageSize::A4, QPageLayout::Portrait, false},
      {"A4, fit to page", QPageSize::A4, QPageLayout::Portrait, true},
      {"A5 landscape, fit to page", QPageSize::A5, QPageLayout::Landscape, true},
      {"Letter, own place", QPageSize::Letter, QPageLayout::Portrait, false},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder home;
    const testing::TempHome scopedHome;
    testing::ScriptedRuntime runtime;
    Card card(runtime, nullptr, scopedHome.path() / "wimgx");
    testing::PaintSample(card.Picture6);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q(home.path() / "page.pdf"));
    printer.setPageSize(QPageSize(c.paper));
    printer.setPageOrientation(c.orientation);
    PrintCardOn(card, printer, c.fit);

    const QRect ink = InkOnPage(home.path() / "page.pdf", home.path());
    ASSERT_FALSE(ink.isEmpty());
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Inch).size() * kRenderDpi;
    if (!c.fit) {
      // 1500 twips in, 8000 x 6000 twips: 26.5 mm, 141.1 x 105.8 mm.
      EXPECT_NEAR(ink.left(), 150, 1);
      EXPECT_NEAR(ink.top(), 150, 1);
      EXPECT_NEAR(ink.width(), 800, 1);
      EXPECT_NEAR(ink.height(), 600, 1);
    } else {
      const QRectF paintable = printer.pageLayout().paintRect(QPageLayout::Inch);
      const QRectF within(paintable.topLeft() * kRenderDpi, paintable.size() * kRenderDpi);
      EXPECT_TRUE(within.adjusted(-2, -2, 2, 2).contains(QRectF(ink))) << "the card runs into the margins";
      EXPECT_NEAR(ink.width() / double(ink.height()), 4.0 / 3.0, 0.01);
      EXPECT_TRUE(std::abs(ink.width() - within.width()) <= 2 || std::abs(ink.height() - within.height()) <= 2)
          << "the card does not fill the page's printable width or height";
      EXPECT_NEAR(ink.center().x(), within.center().x(), 2);
      EXPECT_NEAR(ink.center().y(), within.center().y(), 2);
      EXPECT_GT(ink.width(), 800);  // larger than at its own size on these papers
    }
    EXPECT_LT(ink.right(), paper.width());
    // As the print button does: the print image written and loaded back.
    EXPECT_TRUE(card.Picture6.Picture().has_value());
    EXPECT_TRUE(std::filesystem::exists(scopedHome.path() / "baza-slik" / "skupina00" / "slika00.jpg"));
  }
}

}  // namespace
}  // namespace lumigram
