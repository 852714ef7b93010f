// SPDX-License-Identifier: GPL-3.0-or-later
// The window's save, clipboard and print buttons in process (Qt Test, the
// offscreen platform): what they do to the card, and the message box a failure
// brings while the window and its card live on. CUPS is pointed at a socket
// that does not exist, so that no printer is set up.
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <fstream>

#include "app/card_view.h"
#include "app/main_window.h"
#include "output/save_card.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/output_support.h"

namespace lumigram {

namespace fs = std::filesystem;

// Closes each message box that opens and keeps its text.
class MessageCloser : public QObject {
 public:
  MessageCloser() {
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        messages << testing::Read(*box);
        testing::Dismiss(*box);
      }
    });
    poll_.start(1);
  }
  QStringList messages;

 private:
  QTimer poll_;
};

class OutputButtonsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qputenv("CUPS_SERVER", "/nonexistent/cups.sock"); }
  void init() {
    home_.emplace();
    window_.emplace();
    window_->show();
    testing::PaintSample(window_->card().Picture6);
    window_->RefreshCard();
  }
  void cleanup() {
    window_.reset();
    home_.reset();
  }

  void save_and_clipboard_take_the_card();
  void failure_shows_message_and_card_stays_data();
  void failure_shows_message_and_card_stays();

 private:
  std::optional<testing::TempHome> home_;
  std::optional<MainWindow> window_;
};

void OutputButtonsTest::save_and_clipboard_take_the_card() {
  MessageCloser closer;
  Card& card = window_->card();
  card.imeslike = "GREETINGS20241224183005";

  window_->Command4_Click();
  window_->Command7_Click();

  QVERIFY2(closer.messages.isEmpty(), qPrintable(closer.messages.join("; ")));
  QVERIFY(LoadPicture(home_->path() / "wimgx" / "GREETINGS20241224183005.bmp") == card.Picture6.Image());
  QVERIFY(FromQImage(QGuiApplication::clipboard()->image()) == card.Picture6.Image());
}

void OutputButtonsTest::failure_shows_message_and_card_stays_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QStringList>("says");
  QTest::newRow("save, folder cannot exist") << 4 << QStringList{"The card was not saved:", "blocker", "Make sure"};
  QTest::newRow("print, no printer") << 5 << QStringList{"The card was not printed:", "No default printer"};
}

void OutputButtonsTest::failure_shows_message_and_card_stays() {
  QFETCH(int, button);
  QFETCH(QStringList, says);
  // A regular file where the output folder's parent should be: no one, root
  // included, can create the folder.
  std::ofstream(home_->path() / "blocker") << "not a folder";
  Card& card = window_->card();
  card.folder = home_->path() / "blocker" / "wimgx";
  card.imeslike = "GREETINGS20241224183005";
  const Raster before = card.Picture6.Image();
  MessageCloser closer;

  button == 4 ? window_->Command4_Click() : window_->Command5_Click();

  QCOMPARE(closer.messages.size(), 1);
  for (const QString& phrase : says) QVERIFY2(closer.messages[0].contains(phrase), qPrintable(closer.messages[0]));
  QVERIFY(window_->isVisible());
  QVERIFY(card.Picture6.Image() == before);
  QVERIFY(window_->cardView().shown() == ToQImage(before).convertToFormat(window_->cardView().shown().format()));
  QVERIFY(!fs::exists(home_->path() / "baza-slik"));
}

}  // namespace lumigram

QTEST_MAIN(lumigram::OutputButtonsTest)
#include "output_buttons_test.moc"
