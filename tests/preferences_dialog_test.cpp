// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog in process on the offscreen platform (run at scale
// factors 1, 1.5 and 2): its pages, no label, hint or value cut at the
// dialog's own size, the painting's pace and the web page's address stored
// and read back, a bad address refused, and a setting's field brought forward.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <optional>

#include "app/paint_setting.h"
#include "app/preferences_dialog.h"
#include "output/web_link.h"

namespace lumigram {

// Drives a real PreferencesDialog through child widgets found by object name, then reads the
// settings file back with the loaders or a second dialog. Qt Test runs init before each test and
// again before each data row, so every run starts with an empty folder and File() names a file
// that nothing has written yet. focus_setting_data supplies the rows that focus_setting fetches.
class PreferencesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Replacing the held QTemporaryDir destroys the previous one, which deletes its folder, so no
    // settings pass from one test to the next.
    folder_.emplace();
    QVERIFY(folder_->isValid());
  }

  void pages_hold_their_fields();
  void nothing_is_cut();
  void pace_and_web_address_are_stored();
  void a_bad_web_address_is_refused();
  void focus_setting_data();
  void focus_setting();

 private:
  // Only builds the path and creates nothing. It dereferences folder_, so init must have run
  // first.
  std::filesystem::path File() const { return folder_->filePath("lumigram.conf").toStdString(); }
  std::optional<QTemporaryDir> folder_;
};

void PreferencesDialogTest::pages_hold_their_fields() {
  PreferencesDialog dialog(File());
  auto* pages = dialog.findChild<QTabWidget*>("Pages");
  QVERIFY(pages != nullptr);
  // The order matters: entry k is compared with tab k. The "&" is the mnemonic mark, which tabText
  // returns as part of the text.
  const QList<QPair<QString, QStringList>> expected = {
      {"&Card", {"Year", "Greeting", "PaintSeconds"}},
      {"&Mail", {"SmtpHost", "SmtpPort", "SmtpTls", "SmtpUser", "SmtpFrom", "SmtpTimeout", "WebMailHost"}},
      {"&Web", {"WebUrl"}},
  };
  QCOMPARE(pages->count(), expected.size());
  for (int k = 0; k < pages->count(); ++k) {
    QCOMPARE(pages->tabText(k), expected[k].first);
    for (const QString& name : expected[k].second) {
      auto* field = dialog.findChild<QWidget*>(name);
      // The name is searched for in the whole dialog, so the ancestor check is what proves the
      // field sits on this page.
      QVERIFY2(field != nullptr && pages->widget(k)->isAncestorOf(field), qPrintable(name));
    }
  }
}

// Every page at the dialog's own size: each field at least as wide as its
// hint and its value need, each label as its text.
void PreferencesDialogTest::nothing_is_cut() {
  PreferencesDialog dialog(File());
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  auto* pages = dialog.findChild<QTabWidget*>("Pages");
  for (int k = 0; k < pages->count(); ++k) {
    pages->setCurrentIndex(k);
    // Lets the newly chosen page finish its layout before any width is read.
    QApplication::processEvents();
    QWidget* page = pages->widget(k);
    for (const QLineEdit* field : page->findChildren<QLineEdit*>()) {
      // A spin box holds a line edit of its own as a child; that one is skipped here because the
      // spin box is measured whole below.
      if (field->placeholderText().isEmpty() || qobject_cast<QAbstractSpinBox*>(field->parentWidget())) continue;
      // A hint 200 pixels wide with a left margin of 2 needs 204.
      const int needed = field->fontMetrics().horizontalAdvance(field->placeholderText()) + 2 * field->textMargins().left();
      QVERIFY2(field->width() >= needed, qPrintable(field->placeholderText()));
    }
    for (const QWidget* field : page->findChildren<QAbstractSpinBox*>()) {
      QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
    }
    for (const QComboBox* field : page->findChildren<QComboBox*>()) {
      QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
    }
    for (const QLabel* label : page->findChildren<QLabel*>()) {
      // A wrapped label gives way in height rather than width, so its height is checked against
      // what its present width demands.
      if (label->wordWrap()) {
        QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
      } else {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
      }
    }
  }
}

void PreferencesDialogTest::pace_and_web_address_are_stored() {
  {
    // The inner block destroys this dialog before the file is read, so the values can only come
    // from what accept() stored.
    PreferencesDialog dialog(File());
    dialog.findChild<QDoubleSpinBox*>("PaintSeconds")->setValue(12.5);
    dialog.findChild<QLineEdit*>("WebUrl")->setText("https://cards.example.org/index.html");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }
  QCOMPARE(LoadPaintSeconds(File()), 12.5);
  QCOMPARE(WebPageAddress(File()), std::string("https://cards.example.org/index.html"));
  PreferencesDialog again(File());
  QCOMPARE(again.findChild<QDoubleSpinBox*>("PaintSeconds")->value(), 12.5);
  QCOMPARE(again.findChild<QLineEdit*>("WebUrl")->text(), QString("https://cards.example.org/index.html"));
  // An empty address is accepted too, and replaces the stored one.
  again.findChild<QLineEdit*>("WebUrl")->clear();
  again.accept();
  QCOMPARE(WebPageAddress(File()), std::string());
}

void PreferencesDialogTest::a_bad_web_address_is_refused() {
  PreferencesDialog dialog(File());
  // isVisible() is false for a dialog never shown, so without this the check that it stays open
  // would fail.
  dialog.show();
  dialog.findChild<QLineEdit*>("WebUrl")->setText("javascript:alert(1)");
  dialog.accept();
  QVERIFY(dialog.isVisible());
  QVERIFY(dialog.findChild<QLabel*>("Problem")->text().contains("web page's address"));
  // The folder started empty, so a missing file shows that the refused accept() stored none of the
  // fields.
  QVERIFY(!std::filesystem::exists(File()));
}

// Qt Test pairs this with focus_setting by the "_data" suffix. The page column is the tab's index
// from 0, so "web/url" expects 2, the third tab.
void PreferencesDialogTest::focus_setting_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("page");
  QTest::newRow("card/year") << "card/year" << "Year" << 0;
  QTest::newRow("paint/seconds") << "paint/seconds" << "PaintSeconds" << 0;
  QTest::newRow("smtp/host") << "smtp/host" << "SmtpHost" << 1;
  QTest::newRow("smtp/timeout") << "smtp/timeout" << "SmtpTimeout" << 1;
  QTest::newRow("webmail/host") << "webmail/host" << "WebMailHost" << 1;
  QTest::newRow("web/url") << "web/url" << "WebUrl" << 2;
}

void PreferencesDialogTest::focus_setting() {
  QFETCH(QString, key);
  QFETCH(QString, field);
  QFETCH(int, page);
  PreferencesDialog dialog(File());
  // Called before show(), so the chosen page and focus must also survive the dialog's first
  // showing.
  QVERIFY(dialog.FocusSetting(key));
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QCOMPARE(dialog.findChild<QTabWidget*>("Pages")->currentIndex(), page);
  // Asks the dialog for its own focus child, which doesn't depend on the window being the active
  // one.
  QVERIFY(dialog.focusWidget() != nullptr);
  QCOMPARE(dialog.focusWidget()->objectName(), field);
  // A key the dialog doesn't know is reported by false.
  QVERIFY(!dialog.FocusSetting("smtp/password"));
}

}  // namespace lumigram

QTEST_MAIN(lumigram::PreferencesDialogTest)
#include "preferences_dialog_test.moc"
