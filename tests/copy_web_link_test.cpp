// SPDX-License-Identifier: GPL-3.0-or-later
// "Copy web link" in the card's context menu, in process on the offscreen
// platform: offered only while web/url is set, it copies the link to the web
// page that paints the card on screen.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>

#include "app/card_view.h"
#include "app/main_window.h"
#include "card/greeting_year.h"
#include "tests/dialog_answerer.h"

using namespace lumigram;

namespace {

// The texts of the card's context menu as it opens (closed again at once),
// and its action called text, if any.
QStringList MenuTexts(MainWindow& window, QAction** found = nullptr, const QString& text = {}) {
  QStringList texts;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (!action->isVisible()) continue;
      texts << action->text();
      if (found != nullptr && action->text() == text && action->isEnabled()) *found = action;
    }
    menu->close();
  });
  CardView& view = window.cardView();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(&view, &event);
  return texts;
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

  void offered_only_with_a_page_address() {
    MainWindow window;
    window.show();
    QVERIFY(!MenuTexts(window).contains("Copy web link"));
    WriteSettings("[web]\nurl=https://cards.example.org/index.html\n");
    QVERIFY(MenuTexts(window).contains("Copy web link"));
    WriteSettings("[web]\nurl=javascript:alert(1)\n");
    QVERIFY(!MenuTexts(window).contains("Copy web link"));
  }

  void copies_the_link_of_the_card_on_screen() {
    WriteSettings("[web]\nurl=https://cards.example.org/index.html#old\n");
    MainWindow window;
    window.show();
    testing::Answerer answers({QString("Mary Ann"), QString::fromUtf8("Jürgen")});
    window.Command2_Click();
    QAction* copy = nullptr;
    MenuTexts(window, &copy, "Copy web link");
    QVERIFY(copy != nullptr);
    copy->trigger();
    const int year = GreetingYear(window.runtime().Now());
    QCOMPARE(QApplication::clipboard()->text(),
             QString("https://cards.example.org/index.html#to=Mary+Ann&from=J%C3%BCrgen&year=%1").arg(year));
  }

 private:
  void WriteSettings(const char* text) {
    std::ofstream(config_.filePath("lumigram/lumigram.conf").toStdString()) << text;
  }

  QTemporaryDir config_;
};

QTEST_MAIN(CopyWebLinkTest)
#include "copy_web_link_test.moc"
