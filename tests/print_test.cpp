// SPDX-License-Identifier: GPL-3.0-or-later
// Printing for real: the page goes through CUPS to the cups-pdf queue that
// scripts/cups-pdf-printer.sh makes the default, and the PDF it writes is read
// with poppler's tools. Skipped when the default printer is not a cups-pdf
// queue (no paper is ever printed on a real printer).
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <set>

#include "card/card.h"
#include "card/card_scale.h"
#include "output/print_card.h"
#include "platform/qt/qt_image.h"
#include "tests/layer_support.h"
#include "platform/files/folders.h"
#include "platform/qt/image_file.h"
#include "tests/fault_support.h"
#include "tests/output_support.h"
#include "tests/under_the_name.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;
using testing::Q;
using testing::RunTool;

constexpr const char* kCupsPdfConf = "/etc/cups/cups-pdf.conf";
constexpr int kRenderDpi = 144;  // 1500 twips = 150 pixels, the card renders 1:1

// The default printer's name when it is a cups-pdf queue.
std::optional<QString> CupsPdfDefaultPrinter() {
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) return std::nullopt;
  const auto device = RunTool("lpstat", {"-v", printer.printerName()});
  if (!device.out.contains("cups-pdf:")) return std::nullopt;
  return printer.printerName();
}

// Where cups-pdf puts this user's files: the conf's "Out" with ${USER} and
// ${HOME} filled in.
fs::path CupsPdfFolder() {
  std::ifstream in(kCupsPdfConf);
  std::string line, out = "/var/spool/cups-pdf/${USER}";
  while (std::getline(in, line)) {
    if (line.rfind("Out ", 0) == 0) out = line.substr(4);
  }
  const passwd* user = getpwuid(geteuid());
  const auto fill = [&](const std::string& key, const std::string& value) {
    for (std::size_t at; (at = out.find(key)) != std::string::npos;) out.replace(at, key.size(), value);
  };
  if (user != nullptr) {
    fill("${USER}", user->pw_name);
    fill("${HOME}", user->pw_dir);
  }
  return out;
}

std::set<fs::path> PdfsIn(const fs::path& folder) {
  std::set<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".pdf") found.insert(entry.path());
  }
  return found;
}

// Waits until the queue is idle and returns the PDFs that appeared since
// `before` and carry `title` in their names (other tests may print meanwhile).
// The deadline guards against a hang; it is not a speed test.
std::vector<fs::path> WaitForPdfs(const QString& queue, const fs::path& folder, const std::set<fs::path>& before,
                                  const std::string& title) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  std::vector<fs::path> fresh;
  do {
    QThread::msleep(100);
    const bool idle = RunTool("lpstat", {"-o", queue}).out.trimmed().isEmpty();
    fresh.clear();
    for (const auto& pdf : PdfsIn(folder)) {
      if (!before.count(pdf) && pdf.filename().string().find(title) != std::string::npos) fresh.push_back(pdf);
    }
    if (idle && !fresh.empty()) break;
  } while (std::chrono::steady_clock::now() < deadline);
  return fresh;
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    queue = CupsPdfDefaultPrinter();
    if (!queue) {
      GTEST_SKIP() << "the default printer is not a cups-pdf queue; run scripts/cups-pdf-printer.sh as root first";
    }
    pdfFolder = CupsPdfFolder();
    testing::PaintSample(card.Picture6);
    // The job's title, which cups-pdf puts in the file name: this test's own.
    static int printed = 0;
    card.imeslike = "PRINTTEST" + std::to_string(getpid()) + "N" + std::to_string(++printed);
  }

  void TearDown() override {
    std::error_code ignored;
    for (const auto& pdf : made) fs::remove(pdf, ignored);
  }

  // Prints the card (on printer, when given) and returns the one PDF that
  // CUPS wrote for it.
  fs::path PrintAndFindPdf(QPrinter* printer = nullptr) {
    const auto before = PdfsIn(pdfFolder);
    if (printer != nullptr) {
      PrintCardOn(card, *printer, false);
    } else {
      PrintCard(card);
    }
    const auto pdfs = WaitForPdfs(*queue, pdfFolder, before, card.imeslike);
    made.insert(made.end(), pdfs.begin(), pdfs.end());
    if (pdfs.size() != 1) {
      ADD_FAILURE() << pdfs.size() << " new PDFs named " << card.imeslike << " in " << pdfFolder << ", not 1";
      return {};
    }
    return pdfs.front();
  }

  testing::TempHome home;
  testing::ScriptedRuntime runtime;
  Card card{runtime, nullptr, home.path() / "wimgx"};
  std::optional<QString> queue;
  fs::path pdfFolder;
  std::vector<fs::path> made;  // removed at the end
};

TEST_F(PrintTest, OnePageWhoseOnlyImageIsTheCardAt26_5mmAnd141x106mm) {
  const Raster printed = card.Picture6.Image();
  const fs::path pdf = PrintAndFindPdf();
  ASSERT_FALSE(pdf.empty());

  const auto info = RunTool("pdfinfo", {Q(pdf)});
  EXPECT_TRUE(info.out.contains("Pages:           1")) << info.out.toStdString();

  // pdfimages -list: two header lines, then one line per image: page num type width height ...
  const auto images = RunTool("pdfimages", {"-list", Q(pdf)});
  ASSERT_EQ(images.exitCode, 0) << images.err.toStdString();
  const QList<QByteArray> lines = images.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3) << "exactly one image:\n" << images.out.toStdString();
  // The card at scale 3, 432 dpi: the smallest that reaches 300 at its size.
  // Painted by no names, it is the card's pixels each as a 3 x 3 block.
  const QList<QByteArray> fields = lines[2].simplified().split(' ');
  EXPECT_EQ(fields.value(2), "image");
  EXPECT_EQ(fields.value(3), "2400");
  EXPECT_EQ(fields.value(4), "1800");

  // At 144 dpi the card's top left is at 150, 150 and it covers 800 x 600
  // pixels: 26.5 mm in, 141.1 x 105.8 mm in size.
  testing::TempFolder render;
  const auto ppm = RunTool("pdftoppm", {"-r", QString::number(kRenderDpi), "-png", "-singlefile", Q(pdf),
                                        Q(render.path() / "page")});
  ASSERT_EQ(ppm.exitCode, 0) << ppm.err.toStdString();
  const QImage page = QImage(Q(render.path() / "page.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(page.isNull());
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QRgb p = page.pixel(x, y);
      if (qRed(p) > 250 && qGreen(p) > 250 && qBlue(p) > 250) continue;  // paper
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  EXPECT_NEAR(left, 150, 1);
  EXPECT_NEAR(top, 150, 1);
  EXPECT_NEAR(right - left + 1, 800, 1);
  EXPECT_NEAR(bottom - top + 1, 600, 1);

  // The image is the card up to what the print filters do to it (a colour
  // conversion, lossy compression): every pixel is nearest to the printed
  // colour of its own card colour, for nearly all pixels of every colour.
  const auto extract = RunTool("pdfimages", {"-png", Q(pdf), Q(render.path() / "image")});
  ASSERT_EQ(extract.exitCode, 0) << extract.err.toStdString();
  const QImage image = QImage(Q(render.path() / "image-000.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(2400, 1800));
  struct Sum {
    double r = 0, g = 0, b = 0;
    int n = 0, right = 0;
  };
  std::map<std::uint32_t, Sum> classes;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      Sum& sum = classes[printed.At(x / 3, y / 3)];
      sum.r += qRed(p), sum.g += qGreen(p), sum.b += qBlue(p), ++sum.n;
    }
  }
  const auto distance = [](QRgb p, const Sum& s) {
    const double dr = qRed(p) - s.r / s.n, dg = qGreen(p) - s.g / s.n, db = qBlue(p) - s.b / s.n;
    return dr * dr + dg * dg + db * db;
  };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      auto nearest = classes.begin();
      for (auto k = classes.begin(); k != classes.end(); ++k) {
        if (distance(p, k->second) < distance(p, nearest->second)) nearest = k;
      }
      if (nearest->first == printed.At(x / 3, y / 3)) ++nearest->second.right;
    }
  }
  for (const auto& [colour, sum] : classes) {
    EXPECT_GT(sum.right, sum.n * 9 / 10) << sum.right << " of " << sum.n << " pixels of card colour " << std::hex
                                         << colour;
  }
}

// A painted card on a 600 dpi queue: the page holds the card drawn sharp at
// scale 3 (432 dpi at its size), not the 800 x 600 card enlarged.
TEST_F(PrintTest, APaintedCardPrintsSharpAtLeast300DpiOnA600DpiPrinter) {
  testing::StagedCard staged("Mary", "John");
  NewCard(*staged.card);
  card.Picture6 = staged.card->Picture6;
  card.t4 = "Mary";
  card.t5 = "John";
  card.greeting = staged.card->greeting;
  card.greetingChoice = staged.card->greetingChoice;
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer.setResolution(600);
  EXPECT_EQ(PrintScaleOn(printer, false), 3);
  const fs::path pdf = PrintAndFindPdf(&printer);
  ASSERT_FALSE(pdf.empty());
  const auto images = RunTool("pdfimages", {"-list", Q(pdf)});
  const QList<QByteArray> lines = images.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 3) << images.out.toStdString();
  EXPECT_GE(lines[2].simplified().split(' ').value(3).toInt(), 1665);

  testing::TempFolder render;
  ASSERT_EQ(RunTool("pdfimages", {"-png", Q(pdf), Q(render.path() / "image")}).exitCode, 0);
  const Raster page = FromQImage(QImage(Q(render.path() / "image-000.png")));
  testing::StagedCard fresh("Mary", "John");
  SetCardScale(*fresh.card, 3);
  NewCard(*fresh.card);
  const Raster sharp = ScaledCard(*fresh.card);
  ASSERT_EQ(page.width, sharp.width);
  // Nearer the sharp card than the enlarged one, pixel by pixel on the whole.
  double toSharp = 0, toEnlarged = 0;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      const auto p = static_cast<Colour>(page.At(x, y)), s = static_cast<Colour>(sharp.At(x, y));
      const auto e = static_cast<Colour>(card.Picture6.Pixels()[static_cast<std::size_t>(y / 3) * 800 + x / 3]);
      toSharp += std::abs(RedOf(p) - RedOf(s)) + std::abs(GreenOf(p) - GreenOf(s)) + std::abs(BlueOf(p) - BlueOf(s));
      toEnlarged += std::abs(RedOf(p) - RedOf(e)) + std::abs(GreenOf(p) - GreenOf(e)) + std::abs(BlueOf(p) - BlueOf(e));
    }
  }
  EXPECT_LT(toSharp, toEnlarged / 2) << toSharp << " " << toEnlarged;
}

TEST_F(PrintTest, WritesThePrintImageAndClsThenShowsThePrintedCard) {
  const Raster printed = card.Picture6.Image();
  ASSERT_FALSE(fs::exists(home.path() / "baza-slik")) << "the folders are made by printing";

  ASSERT_FALSE(PrintAndFindPdf().empty());

  const auto format = RunTool("identify", {"-format", "%m %w %h", Q(PrintImagePath())});
  EXPECT_EQ(format.out.toStdString(), "BMP3 800 600") << "a bitmap whatever the extension says";
  EXPECT_TRUE(LoadPicture(PrintImagePath()) == printed);
  ASSERT_TRUE(card.Picture6.Picture().has_value());
  EXPECT_TRUE(*card.Picture6.Picture() == printed);
  card.Picture6.SetBackColor(RGB(255, 255, 255));
  card.Picture6.Circle(400, 300, 100, RGB(0, 0, 0));
  card.Picture6.Cls();
  EXPECT_TRUE(card.Picture6.Image() == printed);
}

// The print image's name held by a link: the image replaces the link and
// what it points at stays; held by a FIFO: the print fails naming the file,
// and nothing is printed.
TEST_F(PrintTest, ThePrintImageReplacesALinkAndRefusesAFifo) {
  fs::create_directories(PrintImagePath().parent_path());
  const testing::Placed link = testing::Place(testing::UnderTheName::kLinkToFile, home.path(), "link");
  fs::rename(link.name, PrintImagePath());
  ASSERT_FALSE(PrintAndFindPdf().empty());
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PrintImagePath())));
  EXPECT_EQ(testing::ReadAll(link.target), "my notes\n");

  fs::remove(PrintImagePath());
  ASSERT_EQ(mkfifo(PrintImagePath().c_str(), 0600), 0);
  try {
    PrintCard(card);
    ADD_FAILURE() << "printed over a FIFO";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), PrintImagePath());
    EXPECT_NE(error.reason().find("a FIFO"), std::string::npos) << error.reason();
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(PrintImagePath())));
}

// A print whose image cannot be written (its folder on a file system with no
// room left, a tmpfs of the test's own): the failure names the file before the
// printer is spoken to, the card and its background picture stay, the earlier
// print image stays whole, and the next print, with room again, goes through.
TEST_F(PrintTest, AFullFileSystemStopsThePrintAndKeepsTheEarlierPrintImage) {
  testing::SmallFileSystem disk(home.path() / "baza-slik", 4);
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small tmpfs needs root";
  ASSERT_FALSE(PrintAndFindPdf().empty());  // the earlier print image
  const auto earlier = testing::FileHashes(home.path());
  disk.FillUp();
  const auto filled = testing::FileHashes(home.path());
  testing::PaintSample(card.Picture6);
  card.Picture6.Circle(400, 300, 50, RGB(255, 255, 255));  // another card than the one printed
  const Raster onCanvas = card.Picture6.Image();
  const std::optional<Raster> background = card.Picture6.Picture();

  try {
    PrintCard(card);
    ADD_FAILURE() << "printed with no room for the print image";
  } catch (const FileError& error) {
    EXPECT_EQ(error.file(), PrintImagePath());
    EXPECT_NE(error.reason().find("No space left on device"), std::string::npos) << error.reason();
  }

  EXPECT_TRUE(card.Picture6.Image() == onCanvas);
  EXPECT_TRUE(card.Picture6.Picture() == background);
  EXPECT_TRUE(testing::FileHashes(home.path()) == filled);
  EXPECT_EQ(filled.at("baza-slik/skupina00/slika00.jpg"), earlier.at("baza-slik/skupina00/slika00.jpg"));

  disk.Empty();
  ASSERT_FALSE(PrintAndFindPdf().empty());
  EXPECT_TRUE(LoadPicture(PrintImagePath()) == onCanvas);
}

}  // namespace
}  // namespace lumigram
