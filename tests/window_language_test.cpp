// SPDX-License-Identifier: GPL-3.0-or-later
// The window in other languages on a real X display (its own Xvfb): the row's
// captions translated, each button at least as wide as its caption asks (its
// size hint: no caption cut), in order without overlap and inside the window;
// in English the buttons keep their places. The compose dialog and a failure
// box in German, Qt's own buttons included; the name prompts in German, and
// the notice above them when the two names are too long together. LUMIGRAM_SHOTS=DIR writes the
// row of each language as DIR/row-LANG.png for a person to look at.
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include "app/failure_box.h"
#include "app/main_window.h"
#include "output/compose_dialog.h"
#include "output/message_language.h"
#include "tests/xvfb_server.h"

namespace lumigram {

namespace {

// The row's buttons, left to right, by their object names.
const char* const kRow[] = {"Command2", "Command4", "Command7", "Command3", "Command6", "Command5", "Command1"};

// The places and English captions of the row (the window's own table).
struct Place {
  const char* name;
  const char* caption;
  QRect geometry;
};
const Place kEnglishRow[] = {
    {"Command2", "new", QRect(16, 8, 49, 17)},
    {"Command4", "save ~/wimgx", QRect(72, 8, 97, 17)},
    {"Command7", "save to clipboard", QRect(176, 8, 105, 17)},
    {"Command3", "send greetings - use mail client", QRect(288, 8, 217, 17)},
    {"Command6", "send greetings - use GMAIL", QRect(512, 8, 153, 17)},
    {"Command5", "print", QRect(720, 8, 41, 17)},
    {"Command1", "exit", QRect(768, 8, 49, 17)},
};

void RemoveTranslators() {
  for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    home_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", home_->path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_->path() + "/config").toUtf8());
  }
  void cleanup() {
    RemoveTranslators();
    home_.reset();
  }

  void buttons_fit_their_captions_data();
  void buttons_fit_their_captions();
  void english_keeps_the_places();
  void compose_dialog_and_failure_box_in_german();
  void name_prompts_in_german();

 private:
  std::unique_ptr<QTemporaryDir> home_;
};

void WindowLanguageTest::buttons_fit_their_captions_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("newCaption");
  QTest::newRow("de") << "de" << "neu";
  QTest::newRow("fr") << "fr" << "nouvelle";
  QTest::newRow("es") << "es" << "nueva";
  QTest::newRow("it") << "it" << "nuova";
  QTest::newRow("pl") << "pl" << "nowa";
  QTest::newRow("pt_BR") << "pt_BR" << "novo";
  QTest::newRow("nl") << "nl" << "nieuw";
}

void WindowLanguageTest::buttons_fit_their_captions() {
  QFETCH(QString, language);
  QFETCH(QString, newCaption);
  QVERIFY(InstallTranslations(language));
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.findChild<QPushButton*>("Command2")->text(), newCaption);
  int right = 0;
  for (const char* name : kRow) {
    const auto* button = window.findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    const QRect place = button->geometry();
    QVERIFY2(place.width() >= button->sizeHint().width(),
             qPrintable(QString("%1 \"%2\": %3 wide, its caption asks %4")
                            .arg(name, button->text())
                            .arg(place.width())
                            .arg(button->sizeHint().width())));
    QVERIFY2(place.left() > right, qPrintable(QString("%1 overlaps the button before it").arg(name)));
    const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), place.size());
    QVERIFY2(window.rect().contains(inWindow), qPrintable(QString("%1 leaves the window").arg(name)));
    right = place.right();
  }
  if (const QByteArray shots = qgetenv("LUMIGRAM_SHOTS"); !shots.isEmpty()) {
    QWidget* row = window.findChild<QPushButton*>("Command2")->parentWidget();
    QVERIFY(row->grab().save(QString::fromLocal8Bit(shots) + "/row-" + language + ".png"));
  }
}

void WindowLanguageTest::english_keeps_the_places() {
  QVERIFY(InstallTranslations("en"));
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  for (const Place& place : kEnglishRow) {
    const auto* button = window.findChild<QPushButton*>(place.name);
    QCOMPARE(button->text(), QString(place.caption));
    QCOMPARE(button->geometry(), place.geometry);
  }
}

void WindowLanguageTest::compose_dialog_and_failure_box_in_german() {
  QVERIFY(InstallTranslations("de"));
  ComposeDialog compose("GREETINGS20261224183005.bmp", true);
  QCOMPARE(compose.windowTitle(), QString("Grüße senden"));
  QStringList buttons;
  for (const QAbstractButton* button : compose.findChild<QDialogButtonBox*>()->buttons()) buttons << button->text();
  QVERIFY2(buttons.contains("&Senden") && buttons.contains("Abbrechen"), qPrintable(buttons.join(", ")));

  QStringList seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box != nullptr);
    seen << box->windowTitle();
    for (const QAbstractButton* button : box->buttons()) seen << button->text();
    box->button(QMessageBox::Close)->click();
  });
  FailureReport report{"Die Karte wurde nicht gesendet", "Der Server antwortet nicht.", {}, "smtp/host", {}, true};
  QCOMPARE(ShowFailureBox(nullptr, report, true), FailureChoice::kClose);
  QVERIFY2(seen.contains("Einstellungen öffnen") && seen.contains("Noch einmal versuchen") &&
               seen.contains("Schließen"),
           qPrintable(seen.join(" | ")));
}

void WindowLanguageTest::name_prompts_in_german() {
  QVERIFY(InstallTranslations("de"));
  MainWindow window;
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Names of 101 characters together, asked again; the third prompt is
  // cancelled, so no card is painted.
  const QStringList answers = {QString(60, 'a'), QString(41, 'b')};
  QStringList labels;
  QTimer poll;
  connect(&poll, &QTimer::timeout, this, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    labels << box->labelText();
    if (labels.size() <= answers.size()) {
      box->setTextValue(answers[labels.size() - 1]);
      box->accept();
    } else {
      box->reject();
    }
  });
  poll.start(1);
  QTest::mouseClick(window.findChild<QPushButton*>("Command2"), Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(labels.size(), 3, 60000);
  poll.stop();
  const QString caseRule = "GROSS- UND KLEINSCHREIBUNG ZÄHLT (Mary ist nicht gleich mary)";
  const QString friendPrompt = "GIB VOR- UND NACHNAMEN DEINES GEGENÜBERS EIN\n" + caseRule;
  QCOMPARE(labels[0], friendPrompt);
  QCOMPARE(labels[1], "GIB DEINEN VOR- UND NACHNAMEN EIN\n" + caseRule);
  QCOMPARE(labels[2], "Deine beiden Namen haben zusammen 101 Zeichen; höchstens 100 passen\n" + friendPrompt);
}

}  // namespace lumigram

int main(int argc, char** argv) {
  lumigram::testing::XvfbServer x11;
  if (!x11.running()) {
    std::puts("skipped: Xvfb could not be started");
    return 77;
  }
  setenv("DISPLAY", x11.display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QApplication app(argc, argv);
  lumigram::WindowLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_language_test.moc"
