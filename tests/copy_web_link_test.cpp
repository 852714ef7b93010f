// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy Web Link" in the card's context menu and the main menu, in process on
// the offscreen platform: always listed, enabled only while web/url is set
// (else its tooltip says where to set it), it copies the link to the web page
// that paints the card on screen, and before a card it copies nothing.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <optional>

#include "app/card_view.h"
#include "app/main_window.h"
#include "card/greeting_year.h"
#include "tests/dialog_answerer.h"

using namespace lumigram;

namespace {

struct Entry {
  bool enabled = false;
  QString tip;
};

enum Menu { kCardMenu, kMainMenu };

// The "Copy Web Link" entry of a menu as it opens (closed again at once):
// the card's context menu, or the main menu opened with F10.
std::optional<Entry> WebLinkEntry(MainWindow& window, Menu which, QAction** found = nullptr) {
  std::optional<Entry> entry;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (!action->isVisible() || action->text() != "Copy &Web Link") continue;
      entry = Entry{action->isEnabled(), action->toolTip()};
      if (found != nullptr) *found = action;
    }
    menu->close();
  });
  if (which == kMainMenu) {
    // The offscreen platform leaves a closed menu the active window; a
    // desktop gives the window back.
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F10);
  } else {
    CardView& view = window.cardView();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&view, &event);
  }
  return entry;
}

}  // namespace

class CopyWebLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    QVERIFY(QDir().mkpath(config_.filePath("lumigram")));
  }

  void enabled_only_with_a_page_address_data() {
    QTest::addColumn<int>("menu");
    QTest::newRow("card's menu") << int(kCardMenu);
    QTest::newRow("main menu") << int(kMainMenu);
  }
  void enabled_only_with_a_page_address() {
    QFETCH(int, menu);
    WriteSettings("");
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString whereToSet = "Set the web page's address in Preferences";
    std::optional<Entry> entry = WebLinkEntry(window, Menu(menu));
    QVERIFY(entry && !entry->enabled);
    QCOMPARE(entry->tip, whereToSet);
    WriteSettings("[web]\nurl=https://cards.example.org/index.html\n");
    entry = WebLinkEntry(window, Menu(menu));
    QVERIFY(entry.has_value());
    QVERIFY(entry->enabled);
    WriteSettings("[web]\nurl=javascript:alert(1)\n");
    entry = WebLinkEntry(window, Menu(menu));
    QVERIFY(entry && !entry->enabled);
    QCOMPARE(entry->tip, whereToSet);
  }

  void before_a_card_copies_nothing() {
    WriteSettings("[web]\nurl=https://cards.example.org/index.html\n");
    MainWindow window;
    window.show();
    QApplication::clipboard()->setText("left alone");
    QAction* copy = nullptr;
    WebLinkEntry(window, kCardMenu, &copy);
    QVERIFY(copy != nullptr);
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("left alone"));
    QCOMPARE(window.statusText(), QString("Make a card first with new"));
  }

  void copies_the_link_of_the_card_on_screen() {
    WriteSettings("[web]\nurl=https://cards.example.org/index.html#old\n");
    MainWindow window;
    window.show();
    testing::Answerer answers({QString("Mary Ann"), QString::fromUtf8("Jürgen")});
    window.Command2_Click();
    QAction* copy = nullptr;
    WebLinkEntry(window, kCardMenu, &copy);
    QVERIFY(copy != nullptr && copy->isEnabled());
    copy->trigger();
    const int year = GreetingYear(window.runtime().Now());
    const QString link = QString("https://cards.example.org/index.html#to=Mary+Ann&from=J%C3%BCrgen&year=%1").arg(year);
    QCOMPARE(QApplication::clipboard()->text(), link);
    QCOMPARE(window.statusText(), "Copied the web link to the clipboard: " + link);
  }

 private:
  void WriteSettings(const char* text) {
    std::ofstream(config_.filePath("lumigram/lumigram.conf").toStdString()) << text;
  }

  QTemporaryDir config_;
};

QTEST_MAIN(CopyWebLinkTest)
#include "copy_web_link_test.moc"
