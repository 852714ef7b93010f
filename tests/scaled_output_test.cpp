// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --scale K and -o card.pdf, run as a user runs them: every
// way out gives the one scaled card, the PDF its print size.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "card/card_scale.h"
#include "platform/canvas/raster_hash.h"
#include "platform/qt/qt_image.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

struct Outcome {
  // Stays -1 for a run that crashed, which no check for an exit code of 0 or 2 can take for
  // success.
  int status = -1;
  QByteArray out;
  std::string err;
};

Outcome RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Points the configuration folder at a path that is not there, so the settings of whoever runs
  // the tests do not change the result.
  env.insert("XDG_CONFIG_HOME", "/nonexistent");
  process.setProcessEnvironment(env);
  process.start(program, args);
  process.waitForFinished(120000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
          process.readAllStandardError().toStdString()};
}

Outcome RunCard(const QStringList& args) {
  // The year is fixed to the one StagedCard uses, so that the program's card and EngineCard's can
  // be compared bit for bit.
  return RunTool(LUMIGRAM_CARD_BIN, QStringList{"--year", QString::number(testing::StagedCard::kPinnedYear)} + args);
}

// The engine's own card for the names at scale k, painted in this process.
Raster EngineCard(const std::string& friendName, const std::string& yours, int k) {
  testing::StagedCard staged(friendName, yours);
  // The scale is set before NewCard because the device-pixel copy is painted along with the card;
  // ScaledCard then reads that copy.
  SetCardScale(*staged.card, k);
  NewCard(*staged.card);
  return ScaledCard(*staged.card);
}

Raster ReadImage(const QString& file) { return FromQImage(QImage(file)); }

TEST(ScaledOutput, png_bmp_standard_output_and_batch_give_the_engines_card) {
  QTemporaryDir dir;
  const QString d = dir.path();
  const Raster card = EngineCard("Mary", "John", 2);
  ASSERT_EQ(card.width, 1600);
  for (const char* name : {"card.png", "card.bmp"}) {
    const Outcome run = RunCard({"--folder", d, "--scale", "2", "Mary", "John", "-o", d + "/" + name});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(RasterHash(ReadImage(d + "/" + name)), RasterHash(card)) << name;
  }
  // With "-" the picture goes to standard output. It is decoded as PNG from the first byte, so a
  // message printed there ahead of it would break the check.
  const Outcome piped = RunCard({"--folder", d, "--scale", "2", "Mary", "John", "-o", "-"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_EQ(RasterHash(FromQImage(QImage::fromData(piped.out, "PNG"))), RasterHash(card));
  // JPEG keeps the size; its pixels are the encoder's.
  ASSERT_EQ(RunCard({"--folder", d, "--scale", "2", "Mary", "John", "-o", d + "/card.jpg"}).status, 0);
  EXPECT_EQ(QImage(d + "/card.jpg").size(), QSize(1600, 1200));

  // A tab parts the two names. The stream is a temporary, closed at the end of this statement, so
  // the list is on disk before the program reads it.
  std::ofstream(dir.filePath("names.txt").toStdString()) << "Mary\tJohn\n";
  const Outcome batch = RunCard({"--batch", d + "/names.txt", "--out", d + "/cards", "--scale", "2", "--jobs", "1"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  // The list's single line comes out under its number in three digits and its first name.
  EXPECT_EQ(RasterHash(ReadImage(d + "/cards/001-Mary.png")), RasterHash(card));
}

TEST(ScaledOutput, a_scale_that_is_no_scale_is_refused) {
  // One value below the range, one above it and one that is no number.
  for (const QStringList& args :
       {QStringList{"--scale", "0", "A"}, QStringList{"--scale", "5", "A"}, QStringList{"--scale", "two", "A"}}) {
    const Outcome run = RunCard(args);
    // Status 2 tells a refused argument from a crash, which gives -1, and the message must name
    // the option at fault.
    EXPECT_EQ(run.status, 2) << args.join(" ").toStdString();
    EXPECT_NE(run.err.find("--scale"), std::string::npos) << run.err;
  }
}

// The PDF: a page of the card's print size holding the scale-3 card, stored
// without loss: poppler draws it back pixel for pixel at 432 dpi.
TEST(ScaledOutput, pdf_is_one_page_of_print_size_holding_the_scale_3_card_losslessly) {
  QTemporaryDir dir;
  const QString d = dir.path();
  // No scale is given here, so this is the PDF's own default; the PNG painted at scale 3 below is
  // what it is held to.
  ASSERT_EQ(RunCard({"--folder", d, "Mary", "John", "-o", d + "/card.pdf"}).status, 0);
  ASSERT_EQ(RunCard({"--folder", d, "--scale", "3", "Mary", "John", "-o", d + "/card.png"}).status, 0);

  const Outcome info = RunTool("pdfinfo", {d + "/card.pdf"});
  ASSERT_EQ(info.status, 0) << info.err;
  const QString text = QString::fromUtf8(info.out);
  EXPECT_TRUE(text.contains(QRegularExpression("Title: +Card for Mary from John\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Pages: +1\n"))) << text.toStdString();
  const QRegularExpressionMatch size = QRegularExpression("Page size: +([0-9.]+) x ([0-9.]+) pts").match(text);
  ASSERT_TRUE(size.hasMatch()) << text.toStdString();
  // Points to millimetres, at 72 points and 25.4 mm to the inch: a width of 400 points gives 400 *
  // 25.4 / 72 = 141.1 mm, within the half millimetre allowed.
  EXPECT_NEAR(size.captured(1).toDouble() * 25.4 / 72, 141, 0.5);
  EXPECT_NEAR(size.captured(2).toDouble() * 25.4 / 72, 106, 0.5);

  const Outcome images = RunTool("pdfimages", {"-list", d + "/card.pdf"});
  ASSERT_EQ(images.status, 0) << images.err;
  const QStringList rows = QString::fromUtf8(images.out).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 3) << images.out.toStdString();  // two heading lines and the image
  const QStringList image = rows[2].split(' ', Qt::SkipEmptyParts);
  // Columns 3 and 4 of the listing are the stored width and height: 800 * 3 = 2400 and 600 * 3 =
  // 1800.
  EXPECT_EQ(image[3], "2400");
  EXPECT_EQ(image[4], "1800");
  EXPECT_NE(image[8], "jpeg");  // its encoding

  // 432 dpi is 6 pixels to the point, so a page about 400 points wide comes out 2400 pixels wide,
  // one for each stored pixel; another resolution would resample and spoil the exact comparison.
  // With -singlefile the output is page.png, without a page number.
  ASSERT_EQ(RunTool("pdftoppm", {"-r", "432", "-png", "-singlefile", d + "/card.pdf", d + "/page"}).status, 0);
  EXPECT_EQ(ReadImage(d + "/page.png"), ReadImage(d + "/card.png"));

  // --scale changes the picture's, not the page's, size.
  ASSERT_EQ(RunCard({"--folder", d, "--scale", "1", "Mary", "John", "-o", d + "/small.pdf"}).status, 0);
  EXPECT_TRUE(QString::fromUtf8(RunTool("pdfimages", {"-list", d + "/small.pdf"}).out).contains(" 800   600 "));
  // captured(0) is the whole "Page size" text matched in the first PDF, so both dimensions must be
  // printed exactly alike for the scale-1 file.
  EXPECT_TRUE(QString::fromUtf8(RunTool("pdfinfo", {d + "/small.pdf"}).out).contains(size.captured(0)));
}

}  // namespace
}  // namespace lumigram
