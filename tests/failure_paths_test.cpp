// SPDX-License-Identifier: GPL-3.0-or-later
// The failures a user can meet with the output folder and the printer, through the real window in process (Qt Test, the offscreen
// platform). Each brings one message box naming what failed; the window lives
// on; the card on screen and every earlier file stay as they were (hashed
// before and after); and once the fault is gone the same button works.
// Full and read-only folders are small tmpfs mounts of the test's own, in a
// mount namespace of its own (root only: skipped otherwise). CUPS is pointed
// at a socket that does not exist, so that no printer is set up.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <filesystem>

#include <sys/stat.h>
#include <optional>

#include "app/card_view.h"
#include "app/main_window.h"
#include "output/save_card.h"
#include "palette/palette_strip.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/fault_support.h"
#include "tests/output_support.h"

namespace lumigram {

namespace fs = std::filesystem;
using testing::Answerer;

namespace {

enum Fault {
  kFolderMissing,    // ~/wimgx moved away after start-up
  kFolderReadOnly,   // ~/wimgx cannot be written
  kFolderFull,       // ~/wimgx is on a file system with no room left
  kFolderNearlyFull, // ~/wimgx has room for the strip, not for a card
  kFifoUnderTheName, // a FIFO under the name of the file the button writes
  kNoPrinter,
};

}  // namespace

class FailurePathsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }
  void init() {
    home_.emplace();
    window_.reset();
  }
  void cleanup() {
    window_.reset();
    folderFs_.reset();
    home_.reset();
  }

  void failure_shows_a_message_and_nothing_is_lost_data();
  void failure_shows_a_message_and_nothing_is_lost();
  void save_while_the_folder_vanishes();

 private:
  fs::path Folder() const { return home_->path() / "wimgx"; }
  QPushButton* Button(int number) { return window_->findChild<QPushButton*>(QString("Command%1").arg(number)); }
  // Paints the card of Mary and John and saves it: the earlier files.
  void FirstCardSaved();
  // Clicks CommandN and answers its boxes; the messages shown.
  QStringList Press(int number);

  std::optional<testing::TempHome> home_;
  std::optional<testing::SmallFileSystem> folderFs_;
  std::optional<MainWindow> window_;
};

void FailurePathsTest::FirstCardSaved() {
  window_.emplace();
  window_->show();
  Answerer answerer({"Mary", "John"});
  QTest::mouseClick(Button(2), Qt::LeftButton);
  QTest::mouseClick(Button(4), Qt::LeftButton);
  QCOMPARE(answerer.messages, QStringList());
  QVERIFY(fs::exists(SavedCardPath(window_->card())));
}

QStringList FailurePathsTest::Press(int number) {
  Answerer answerer({number == 2 ? "Ann" : "mary@example.com", number == 2 ? "Bob" : "Merry Christmas"});
  QTest::mouseClick(Button(number), Qt::LeftButton);
  return answerer.messages;
}

void FailurePathsTest::failure_shows_a_message_and_nothing_is_lost_data() {
  QTest::addColumn<int>("fault");
  QTest::addColumn<int>("button");  // CommandN: 2 new, 3 mail, 4 save, 5 print
  QTest::addColumn<QStringList>("says");
  const QString card = "file ~/wimgx/GREETINGS";
  const QString strip = "file ~/wimgx/paleta00.jpg";
  const QString check = "Make sure the folder ~/wimgx exists and that you may write to it";
  QTest::newRow("save, folder missing") << int(kFolderMissing) << 4 << QStringList{"The card was not saved:", card, check};
  QTest::newRow("save, folder read-only") << int(kFolderReadOnly) << 4
                                          << QStringList{"The card was not saved:", card, "not writable"};
  QTest::newRow("save, file system full") << int(kFolderFull) << 4
                                          << QStringList{"The card was not saved:", card, "No space left on device"};
  QTest::newRow("save, room for less than a card") << int(kFolderNearlyFull) << 4
                                                  << QStringList{"The card was not saved:", card, "No space left on device"};
  QTest::newRow("mail, file system full") << int(kFolderFull) << 3
                                          << QStringList{"The card was not sent:", card, "No space left"};
  QTest::newRow("new, folder missing") << int(kFolderMissing) << 2
                                       << QStringList{"The new card was not painted:", strip, check};
  QTest::newRow("new, folder read-only") << int(kFolderReadOnly) << 2
                                         << QStringList{"The new card was not painted:", strip, "not writable"};
  QTest::newRow("new, file system full") << int(kFolderFull) << 2
                                         << QStringList{"The new card was not painted:", strip, "No space left"};
  QTest::newRow("save, a FIFO under the card's name") << int(kFifoUnderTheName) << 4
                                                     << QStringList{"The card was not saved:", card, "a FIFO"};
  QTest::newRow("new, a FIFO under the strip's name") << int(kFifoUnderTheName) << 2
                                                     << QStringList{"The new card was not painted:", strip, "a FIFO"};
  QTest::newRow("print, no printer") << int(kNoPrinter) << 5
                                     << QStringList{"The card was not printed:", "No default printer"};
}

void FailurePathsTest::failure_shows_a_message_and_nothing_is_lost() {
  QFETCH(int, fault);
  QFETCH(int, button);
  QFETCH(QStringList, says);
  if (fault == kFolderFull || fault == kFolderNearlyFull || (fault == kFolderReadOnly && geteuid() == 0)) {
    folderFs_.emplace(Folder(), 4);
    if (!folderFs_->mounted()) QSKIP("mounting a small tmpfs needs root");
  }
  FirstCardSaved();
  Card& card = window_->card();
  // The save must write: the same card saved again would keep its file.
  if (button == 3 || button == 4) card.imeslike = "GREETINGS20241224183006";

  const fs::path kept = home_->path() / "kept";
  switch (fault) {
    case kFolderMissing:
      fs::rename(Folder(), kept);
      break;
    case kFolderReadOnly:
      if (folderFs_) {
        QVERIFY(folderFs_->SetReadOnly(true));
      } else {
        fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
      }
      break;
    case kFolderFull:
      folderFs_->FillUp();
      break;
    case kFolderNearlyFull:
      folderFs_->FillUp(200 * 1024);
      break;
    case kFifoUnderTheName:
      fs::remove(button == 2 ? StripFilePath(card) : SavedCardPath(card));  // the first card's strip
      QCOMPARE(mkfifo((button == 2 ? StripFilePath(card) : SavedCardPath(card)).c_str(), 0600), 0);
      break;
  }
  const auto before = testing::FileHashes(home_->path());
  const Raster onCanvas = card.Picture6.Image();

  const QStringList messages = Press(button);

  QCOMPARE(messages.size(), 1);
  for (const QString& phrase : says) QVERIFY2(messages[0].contains(phrase), qPrintable(messages[0]));
  QVERIFY(window_->isVisible());
  QVERIFY(!window_->painting());
  const QImage shown = window_->cardView().shown();
  QVERIFY(FromQImage(shown) == card.Picture6.Image());
  if (button != 2) QVERIFY(card.Picture6.Image() == onCanvas);
  auto after = testing::FileHashes(home_->path());
  auto expected = before;
  QVERIFY2(after == expected, "an earlier file changed, went or came");

  // The fault gone, the same button works in the same window.
  switch (fault) {
    case kFolderMissing:
      fs::rename(kept, Folder());
      break;
    case kFolderReadOnly:
      if (folderFs_) {
        QVERIFY(folderFs_->SetReadOnly(false));
      } else {
        fs::permissions(Folder(), fs::perms::owner_all);
      }
      break;
    case kFolderFull:
    case kFolderNearlyFull:
      folderFs_->Empty();
      break;
    case kFifoUnderTheName:
      fs::remove(button == 2 ? StripFilePath(card) : SavedCardPath(card));
      break;
    case kNoPrinter:
      return;  // no printer to print on here
  }
  if (button == 3) return;  // the desktop's mail program would open
  QCOMPARE(Press(button), QStringList());
  if (button == 4) QVERIFY(LoadPicture(SavedCardPath(card)) == card.Picture6.Image());
  if (button == 2) QVERIFY(LoadPicture(StripFilePath(card)) == card.Picture4.Image());
}

// The folder is moved away while the save opens its file there: a message
// names the file, the window lives on, the earlier card moves along whole and
// no card file, whole or torn, is left under the card's name. Once the folder
// is back, the save works.
void FailurePathsTest::save_while_the_folder_vanishes() {
  FirstCardSaved();
  Card& card = window_->card();
  const std::string earlier = SavedCardPath(card).filename().string();
  const auto before = testing::FileHashes(Folder());
  testing::PaintSample(card.Picture6);
  card.imeslike = "GREETINGS20241224183005";
  window_->RefreshCard();
  const Raster onCanvas = card.Picture6.Image();

  std::optional<testing::VanishingFolder> vanishing(Folder());
  if (!vanishing->watching()) QSKIP("watching the folder's opens (fanotify) needs root");
  const QStringList messages = Press(4);
  QVERIFY(vanishing->moved());
  const fs::path moved = vanishing->movedTo();
  vanishing.reset();

  QCOMPARE(messages.size(), 1);
  QVERIFY2(messages[0].contains("The card was not saved: The file ~/wimgx/GREETINGS20241224183005.bmp"),
           qPrintable(messages[0]));
  QVERIFY(window_->isVisible());
  QVERIFY(card.Picture6.Image() == onCanvas);
  const auto after = testing::FileHashes(moved);
  QCOMPARE(after.at(earlier), before.at(earlier));
  QCOMPARE(after.at("paleta00.jpg"), before.at("paleta00.jpg"));
  QVERIFY(!after.count("GREETINGS20241224183005.bmp"));
  QVERIFY(!fs::exists(Folder()));

  fs::create_directory(Folder());
  QCOMPARE(Press(4), QStringList());
  QVERIFY(LoadPicture(Folder() / "GREETINGS20241224183005.bmp") == card.Picture6.Image());
}

}  // namespace lumigram

QTEST_MAIN(lumigram::FailurePathsTest)
#include "failure_paths_test.moc"
