// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a desktop user drives it, in process on the offscreen
// platform: shortcuts, Enter on a button, accessible names, the card's context
// menu, the status line, Save As in each format, the print dialog's presets and
// the preferences.
#include <QComboBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHash>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QFileDialog>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <optional>

#include "app/card_view.h"
#include "app/main_window.h"
#include "app/preferences_dialog.h"
#include "app/print_card_dialog.h"
#include "output/card_settings.h"
#include "output/mail_settings.h"
#include "output/print_card.h"
#include "platform/qt/image_file.h"
#include "platform/qt/qt_image.h"
#include "tests/dialog_answerer.h"
#include "tests/mail_support.h"
#include "tests/output_support.h"

namespace lumigram {

namespace {

// Its digits are the moment init() gives the window's clock, 2024-12-24 18:30:05. SampleCard sets
// the name directly, and the saved file is looked for under it with ".bmp" added.
constexpr char kPictureName[] = "GREETINGS20241224183005";

// Deals with each modal window as it opens: records its class and hands it to
// act (by default it is closed unanswered).
class ModalWatcher : public QObject {
 public:
  // The timer also fires in the event loop a modal dialog runs, so the dialog is dealt with while
  // the call that opened it still waits. A watcher must therefore exist before the command that
  // opens the dialog.
  explicit ModalWatcher(std::function<void(QWidget&)> act = {}) : act_(std::move(act)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      // A modal window that is not on screen is passed over until a later tick finds it visible.
      if (modal == nullptr || !modal->isVisible()) return;
      // A window still open at the next tick is recorded again, so a test that compares the whole
      // list relies on act closing the window at its first call.
      seen << modal->metaObject()->className();
      if (act_) {
        act_(*modal);
      } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
      }
    });
    poll_.start(1);
  }
  QStringList seen;

 private:
  std::function<void(QWidget&)> act_;
  QTimer poll_;
};

// Takes the URLs the window asks the desktop to open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  // Only file URLs are taken. Qt calls the handler by the name given here, so Open must stay
  // invokable and keep its spelling.
  UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  // Hands file URLs back to the desktop, so that the handler lasts no longer than the test that
  // needed it.
  ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
  Q_INVOKABLE void Open(const QUrl& url) { opened << url; }
  QList<QUrl> opened;
};

// What the menu that opens next shows (closed again at once): its entries'
// texts, "-" for a separator.
class MenuReader : public QObject {
 public:
  // A menu is a popup and not a modal window, so ModalWatcher does not see it; this asks for the
  // active popup instead. As there, the reader must exist before the menu opens.
  MenuReader() {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      // The texts keep their '&' marks, so the expected lists must spell them too.
      for (const QAction* action : menu->actions()) entries << (action->isSeparator() ? "-" : action->text());
      // Left open, the menu would be read again at the next tick and its entries listed twice.
      menu->close();
    });
    poll_.start(1);
  }
  QStringList entries;

 private:
  QTimer poll_;
};

// An object without an accessible interface gives an empty text, which then fails the comparison
// with an expected name.
QString AccessibleText(QObject* object, QAccessible::Text text) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face != nullptr ? face->text(text) : QString();
}

}  // namespace

// QTest runs each test slot between init() and cleanup(), so each has its own home, settings and
// window. A slot ending in _data makes the rows for the test of the same name, which runs once for
// each row.
class WindowKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // The window is built last, when the temporary home and the settings folder inside it are in
  // place, so it works on the test's folders from the start.
  void init() {
    home_.emplace();
    config_.emplace("XDG_CONFIG_HOME", (home_->path() / ".config").string());
    // A fixed clock, so that what the window derives from the date is the same on any day the test
    // runs.
    window_.emplace([] { return DateTime{2024, 12, 24, 18, 30, 5}; });
    window_->show();
    QApplication::setActiveWindow(&*window_);
    // Key() sends to the widget with the focus, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&*window_));
  }
  void cleanup() {
    // Taken down in the reverse order of init(): the window goes while its folders and the changed
    // environment are still there.
    window_.reset();
    config_.reset();
    home_.reset();
  }

  void shortcuts_open_their_dialogs_data();
  void shortcuts_open_their_dialogs();
  void shortcuts_save_copy_and_close();
  void enter_presses_the_focused_button();
  void buttons_and_card_have_accessible_names();
  void card_menu_lists_the_commands();
  void save_as_each_format_reads_back_data();
  void save_as_each_format_reads_back();
  void print_dialog_starts_at_the_cards_own_place();
  void preferences_are_stored_and_the_next_card_uses_them();
  void preferences_refuse_a_bad_host();
  void nothing_before_a_card_data();
  void nothing_before_a_card();
  void a_file_failure_leads_on();
  void status_line_replaces_a_stale_result();
  void card_shows_a_focus_frame();
  void main_menu_lists_the_commands();
  void keyboard_shortcuts_lists_every_key();
  void manual_names_every_key_and_menu_entry();
  void a_bad_setting_opens_preferences_at_its_field();

 private:
  // A card on screen without painting one: the sample picture under a name.
  void SampleCard() {
    testing::PaintSample(window_->card().Picture6);
    window_->card().imeslike = kPictureName;
    // The picture was drawn straight onto the canvas, without the window's commands, so the window
    // has to be told to show it.
    window_->RefreshCard();
  }
  // Paints the card of the two names through the real prompts.
  void PaintCardOf(const QString& friendName, const QString& yours) {
    QStringList answers{friendName, yours};
    // Answers are handed out in the order of the prompts, the friend's name first. Windows that
    // are not input prompts are left alone, as are prompts after the last answer.
    ModalWatcher answer([&answers](QWidget& modal) {
      auto* box = qobject_cast<QInputDialog*>(&modal);
      if (box == nullptr || answers.isEmpty()) return;
      box->setTextValue(answers.takeFirst());
      box->accept();
    });
    // The prompts open and are answered inside this click. The tests read the finished card right
    // after it.
    QTest::mouseClick(window_->findChild<QPushButton*>("Command2"), Qt::LeftButton);
  }
  // The output folder, inside the temporary home; the status line shows it as ~/wimgx.
  std::filesystem::path Folder() const { return home_->path() / "wimgx"; }
  // The key goes to whichever widget has the focus, as from a real keyboard, so a test chooses a
  // button by focusing it first.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }

  // Held as optionals so that init() can build them afresh for each test and cleanup() can end
  // them in a chosen order.
  std::optional<testing::TempHome> home_;
  std::optional<testing::ScopedEnv> config_;
  std::optional<MainWindow> window_;
};

// The dialog column holds the class name as Qt's meta-object gives it, so the program's own
// dialogs carry their namespace and Qt's do not.
void WindowKeysTest::shortcuts_open_their_dialogs_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("dialog");
  QTest::newRow("Ctrl+N new: the name prompt") << int(Qt::Key_N) << int(Qt::ControlModifier) << "QInputDialog";
  QTest::newRow("Ctrl+Shift+S Save As") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << "QFileDialog";
  QTest::newRow("Ctrl+P the print dialog") << int(Qt::Key_P) << int(Qt::ControlModifier) << "lumigram::PrintCardDialog";
  QTest::newRow("Ctrl+, preferences") << int(Qt::Key_Comma) << int(Qt::ControlModifier)
                                      << "lumigram::PreferencesDialog";
  QTest::newRow("F1 About") << int(Qt::Key_F1) << int(Qt::NoModifier) << "QMessageBox";
}

void WindowKeysTest::shortcuts_open_their_dialogs() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, dialog);
  // Save As and print open no dialog without a card, as nothing_before_a_card checks, so these
  // rows need one on screen.
  SampleCard();
  ModalWatcher watcher([](QWidget& modal) {
    if (auto* about = qobject_cast<QMessageBox*>(&modal)) {
      QVERIFY(about->text().contains("Lumigram 1."));
      QVERIFY(about->text().contains("GPL-3.0-or-later"));
    }
    modal.close();
  });
  Key(key, Qt::KeyboardModifiers(modifiers));
  // Waits for a dialog that opens only after the key press has returned; one already opened and
  // closed passes at once.
  QTRY_VERIFY(!watcher.seen.isEmpty());
  QCOMPARE(watcher.seen.front(), dialog);
  QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void WindowKeysTest::shortcuts_save_copy_and_close() {
  SampleCard();
  Key(Qt::Key_S, Qt::ControlModifier);
  const std::filesystem::path saved = Folder() / (std::string(kPictureName) + ".bmp");
  // The file is read back and compared pixel by pixel with the canvas, so a file that merely
  // exists is not enough.
  QVERIFY(LoadPicture(saved) == window_->card().Picture6.Image());
  QCOMPARE(window_->statusText(), QString("Saved ~/wimgx/%1.bmp").arg(kPictureName));

  // Emptied first, so that an image from before cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  Key(Qt::Key_C, Qt::ControlModifier);
  QVERIFY(FromQImage(QGuiApplication::clipboard()->image()) == window_->card().Picture6.Image());
  QCOMPARE(window_->statusText(), QString("Copied the card to the clipboard"));

  for (int key : {int(Qt::Key_Q), int(Qt::Key_W)}) {
    // Ctrl+Q closes the window in the first round, so it is shown and made active again before
    // Ctrl+W; otherwise the second key would have no focused widget to go to.
    window_->show();
    QApplication::setActiveWindow(&*window_);
    QVERIFY(QTest::qWaitForWindowActive(&*window_));
    Key(key, Qt::ControlModifier);
    QVERIFY(!window_->isVisible());
  }
}

void WindowKeysTest::enter_presses_the_focused_button() {
  SampleCard();
  // Qt has separate codes for the main Enter key (Key_Return) and the one on the keypad
  // (Key_Enter), and a button has to answer both.
  for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
    // Clears the first round's file, as both rounds save under the same name and the second would
    // otherwise pass on the first one's result.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directory(Folder());
    window_->findChild<QPushButton*>("Command4")->setFocus();
    Key(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(std::filesystem::exists(Folder() / (std::string(kPictureName) + ".bmp")));
  }
  // Made only for the last step, where the key opens a prompt. It cancels the prompt from inside
  // the key press, so the list can be compared straight afterwards.
  ModalWatcher watcher;
  window_->findChild<QPushButton*>("Command2")->setFocus();
  Key(Qt::Key_Return);
  QCOMPARE(watcher.seen, QStringList{"QInputDialog"});  // "new" asked the friend's name; cancelled
}

void WindowKeysTest::buttons_and_card_have_accessible_names() {
  // The pattern takes "Command" and a single digit: Command2 matches, Command10 would not.
  for (QPushButton* button : window_->findChildren<QPushButton*>(QRegularExpression("^Command\\d$"))) {
    QCOMPARE(AccessibleText(button, QAccessible::Name), button->text());
    QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
    // The tool tip doubles as the description read to screen reader users, so a button without one
    // would fail both checks.
    QCOMPARE(AccessibleText(button, QAccessible::Description), button->toolTip());
  }
  CardView& card = window_->cardView();
  QCOMPARE(AccessibleText(&card, QAccessible::Name), QString("No card yet: press new to paint one"));
  QVERIFY(!AccessibleText(&card, QAccessible::Description).isEmpty());
  // The name must follow the card: it is read once before the first card and once after, from the
  // same widget.
  PaintCardOf("Mary", "John");
  QCOMPARE(AccessibleText(&card, QAccessible::Name), QString("Card for Mary from John"));
}

void WindowKeysTest::card_menu_lists_the_commands() {
  CardView& card = window_->cardView();
  // With this policy Qt builds the context menu from the widget's own actions, so the list can be
  // read without opening the menu.
  QCOMPARE(card.contextMenuPolicy(), Qt::ActionsContextMenu);
  QStringList entries;
  for (const QAction* action : card.actions()) {
    // Hidden actions do not appear in the menu, so they are left out here too.
    if (action->isVisible()) entries << (action->isSeparator() ? "-" : action->text());
  }
  const QStringList expected = {"&New card", "-", "&Save", "Save &As…", "Save &Film…", "&Copy", "Copy &Web Link",
                                "&Print…", "-", "Send by &mail…", "Open &web mail", "-", "Pr&eferences…",
                                "&Keyboard Shortcuts", "&About Lumigram"};
  QCOMPARE(entries, expected);
}

void WindowKeysTest::save_as_each_format_reads_back_data() {
  // What is typed and what is written differ only without an extension: "card" becomes "card.png",
  // while "card.JPEG" keeps its capitals.
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QByteArray>("format");  // as Qt reads it back
  QTest::newRow("png") << "card.png" << "card.png" << QByteArray("png");
  QTest::newRow("no extension: png") << "card" << "card.png" << QByteArray("png");
  QTest::newRow("bmp") << "card.bmp" << "card.bmp" << QByteArray("bmp");
  QTest::newRow("jpg") << "card.jpg" << "card.jpg" << QByteArray("jpeg");
  QTest::newRow("JPEG in capitals") << "card.JPEG" << "card.JPEG" << QByteArray("jpeg");
}

// The dialog starts in the output folder; the card is written in the format
// of its name, PNG and BMP pixel for pixel, JPEG close to it.
void WindowKeysTest::save_as_each_format_reads_back() {
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QFETCH(QByteArray, format);
  SampleCard();
  QString startedIn;
  ModalWatcher watcher([&](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    // The comma with void() makes this return nothing, as the other path does, though close()
    // itself returns a bool.
    if (dialog == nullptr) return modal.close(), void();
    startedIn = dialog->directory().absolutePath();
    dialog->selectFile(typed);
    // QFileDialog's accept() is protected, but QDialog's is public and virtual, so the call
    // through the base still runs the file dialog's own.
    static_cast<QDialog*>(dialog)->accept();
  });
  window_->actions().saveAs->trigger();
  QCOMPARE(startedIn, QString::fromStdString(Folder().string()));
  const QString file = QString::fromStdString((Folder() / written.toStdString()).string());
  QImageReader reader(file);
  // The format is told from the file's bytes and not from its extension, so a BMP written under a
  // .png name would be caught.
  reader.setDecideFormatFromContent(true);
  QCOMPARE(reader.format(), format);
  const Raster back = FromQImage(reader.read());
  const Raster card = window_->card().Picture6.Image();
  if (format != "jpeg") {
    QVERIFY(back == card);
  } else {
    QCOMPARE(back.width, card.width);
    double difference = 0;
    for (std::size_t k = 0; k < card.pixels.size(); ++k) {
      // The shifts pick the three eight-bit colour channels of a pixel; the bits above them are
      // not compared.
      for (int shift : {0, 8, 16}) {
        difference += std::abs(int((back.pixels[k] >> shift) & 0xff) - int((card.pixels[k] >> shift) & 0xff));
      }
    }
    // JPEG is lossy: a few levels off on average (a flipped, shifted or
    // swapped picture is off by tens).
    const double mean = difference / (card.pixels.size() * 3.0);
    // An 800 by 600 picture has 1,440,000 channel values, so the limit of 8 is reached at a total
    // difference of 11,520,000. The mean goes into the message to show how far off a failure is.
    QVERIFY2(mean < 8.0, qPrintable(QString::number(mean)));
  }
  QCOMPARE(window_->statusText(), "Saved ~/wimgx/" + written);
  // Nothing but the card: no temporary file left.
  QCOMPARE(std::distance(std::filesystem::directory_iterator(Folder()), {}), 1);
}

void WindowKeysTest::print_dialog_starts_at_the_cards_own_place() {
  SampleCard();
  // The dialog is never shown; only its starting choice and its printer's page are read.
  PrintCardDialog dialog(ToQImage(window_->card().Picture6), &*window_);
  QVERIFY(!dialog.fitToPage());
  QPrinter& printer = dialog.printer();
  // A twip is 1/1440 inch. At 1200 dots an inch this is 0.8333 pixels, so the offset of 1500 twips
  // comes to 1250 pixels.
  const double perTwip = printer.resolution() / 1440.0;
  const QRectF own = CardRectOnPage(printer, false);
  QCOMPARE(own.topLeft(), QPointF(1500 * perTwip, 1500 * perTwip));
  QCOMPARE(own.width() * 25.4 / printer.resolution(), 8000 / 1440.0 * 25.4);  // 141.1 mm
  // Three quarters of the width, as for a 4 to 3 picture: 141.1 * 3 / 4 = 105.8 mm, with a tenth
  // of a millimetre for rounding.
  QVERIFY(std::abs(own.height() * 25.4 / printer.resolution() - 105.8) < 0.1);
  const QRectF fit = CardRectOnPage(printer, true);
  const QRectF paintable = printer.pageLayout().paintRectPixels(printer.resolution());
  // Half a pixel of slack on each side, because the paintable area is given in whole pixels.
  QVERIFY(paintable.adjusted(-0.5, -0.5, 0.5, 0.5).contains(fit));
  QVERIFY(std::abs(fit.width() / fit.height() - 4.0 / 3.0) < 1e-9);
  // The card must also be as large as the page allows, so it reaches the full width or the full
  // height. On 4800 by 7000 pixels it is 4800 by 3600 and the width decides; on 7000 by 4800 it is
  // 6400 by 4800 and the height does.
  QVERIFY(std::abs(fit.width() - paintable.width()) < 0.5 || std::abs(fit.height() - paintable.height()) < 0.5);
}

void WindowKeysTest::preferences_are_stored_and_the_next_card_uses_them() {
  const std::filesystem::path file = MailSettingsPath();
  // The host, port and security written here are not edited in the dialog below, so they show
  // whether storing preserves what was not changed.
  testing::WriteText(file, "[smtp]\nhost=smtp.example.com\nport=587\ntls=starttls\n");
  {
    PreferencesDialog dialog(file);
    QCOMPARE(dialog.findChild<QLineEdit*>("SmtpHost")->text(), QString("smtp.example.com"));
    QCOMPARE(dialog.findChild<QSpinBox*>("SmtpPort")->value(), 587);
    dialog.findChild<QSpinBox*>("Year")->setValue(2030);
    auto* language = dialog.findChild<QComboBox*>("Language");
    QCOMPARE(language->currentText(), QString("English"));
    QCOMPARE(language->count(), static_cast<int>(GreetingLanguages().size()));
    // Chosen by its language code, so the test depends neither on the order of the list nor on the
    // name shown.
    language->setCurrentIndex(language->findData("de"));
    // The empty line shows the chosen language's words.
    QVERIFY(dialog.findChild<QLineEdit*>("Greeting")->placeholderText().startsWith("Frohe Weihnachten"));
    dialog.findChild<QLineEdit*>("WebMailHost")->setText("webmail.example.net");
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }
  const GreetingChoice choice = LoadGreetingChoice(file);
  QCOMPARE(choice.year, std::optional<int>(2030));
  QCOMPARE(choice.language, std::optional<std::string>("de"));
  // The greeting line was left empty, so no text of its own is stored and the language's words
  // apply.
  QVERIFY(!choice.text);
  const MailSettings mail = LoadMailSettings(file);
  QCOMPARE(QString::fromStdString(mail.smtp.host), QString("smtp.example.com"));
  QCOMPARE(mail.smtp.port, 587);
  QVERIFY(mail.smtp.tls == SmtpSecurity::kStartTls);
  QCOMPARE(QString::fromStdString(mail.webmailHost), QString("webmail.example.net"));

  PaintCardOf("Mary", "John");
  // Both choices show in the painted greeting: the German words, and 2030 although the window's
  // clock stands in 2024.
  QCOMPARE(QString::fromStdString(window_->card().greeting), QString("Frohe Weihnachten und ein glückliches neues Jahr 2030"));
  {
    // A second dialog has only the file to go by, so this shows the choice is read back into the
    // list.
    PreferencesDialog dialog(file);
    QCOMPARE(dialog.findChild<QComboBox*>("Language")->currentText(), QString("Deutsch"));
  }
}

void WindowKeysTest::preferences_refuse_a_bad_host() {
  const std::filesystem::path file = MailSettingsPath();
  PreferencesDialog dialog(file);
  // Shown first, because an accepted dialog hides itself: still being visible after accept() is
  // the sign that it refused.
  dialog.show();
  dialog.findChild<QLineEdit*>("SmtpHost")->setText("smtp example com");
  dialog.accept();
  QVERIFY(dialog.isVisible());
  QVERIFY(dialog.findChild<QLabel*>("Problem")->text().contains("not a host name"));
  // The test's home starts without a settings file, so its absence proves that nothing was stored,
  // not even the valid fields.
  QVERIFY(!std::filesystem::exists(file));
}

}  // namespace lumigram


namespace lumigram {

void WindowKeysTest::nothing_before_a_card_data() {
  QTest::addColumn<QString>("command");
  // Each name is both the row's title and the key of the commands table in the test. One missing
  // from that table would give an empty function, and calling it throws.
  for (const char* command : {"save", "Save As", "Save film", "copy", "print", "print dialog", "mail", "Copy Web Link"}) {
    QTest::newRow(command) << command;
  }
}

// Before the first card every command that takes the card says so in the
// status line and writes, copies, prints and sends nothing: no dialog opens.
void WindowKeysTest::nothing_before_a_card() {
  QFETCH(QString, command);
  // With a page address set, the missing card is the only reason left for Copy Web Link to refuse.
  testing::WriteText(home_->path() / ".config" / "lumigram" / "lumigram.conf",
                     "[web]\nurl=https://cards.example.org/\n");
  // Known text on the clipboard and in the status line, so that a command that touches the first
  // or leaves the second alone is noticed.
  QApplication::clipboard()->setText("left alone");
  window_->ShowStatus("an earlier word");
  const WindowActions& a = window_->actions();
  const QHash<QString, std::function<void()>> commands = {
      {"save", [&] { window_->Command4_Click(); }},     {"Save As", [&] { a.saveAs->trigger(); }},
      {"Save film", [&] { a.saveFilm->trigger(); }},     {"copy", [&] { window_->Command7_Click(); }},
      {"print", [&] { window_->Command5_Click(); }},     {"print dialog", [&] { a.print->trigger(); }},
      {"mail", [&] { window_->Command3_Click(); }},      {"Copy Web Link", [&] {
         {
           MenuReader reader;  // the menu looks up web/url as it opens
           Key(Qt::Key_F10);
         }
         a.copyWebLink->trigger();
       }},
  };
  ModalWatcher watcher;
  commands[command]();
  QCOMPARE(watcher.seen, QStringList());
  QCOMPARE(window_->statusText(), QString("Make a card first with new"));
  QCOMPARE(QApplication::clipboard()->text(), QString("left alone"));
  QVERIFY(std::filesystem::is_empty(Folder()));
  QVERIFY(!std::filesystem::exists(home_->path() / "baza-slik"));
}

// A card that cannot be saved, its folder gone: a box titled with what
// failed, our sentence, and buttons that lead on. Show the Folder opens the
// nearest folder there is; Try Again, once the folder is back, saves.
void WindowKeysTest::a_file_failure_leads_on() {
  SampleCard();
  std::filesystem::remove_all(Folder());
  // Catches the folder's URL, so that no file manager opens during the test.
  UrlCatcher desktop;
  testing::Answerer answerer({});
  answerer.pressInBox = {"Show the Folder"};
  window_->Command4_Click();
  QCOMPARE(answerer.messages.size(), 1);
  QVERIFY2(answerer.messages[0].startsWith("The card was not saved: The file ~/wimgx/" + QString(kPictureName)),
           qPrintable(answerer.messages[0]));
  QVERIFY2(answerer.messages[0].contains("Make sure the folder ~/wimgx exists"), qPrintable(answerer.messages[0]));
  QStringList buttons = answerer.boxes[0].buttons;
  // The order of buttons in a message box depends on the platform's style, so they are sorted
  // before the comparison.
  buttons.sort();
  QCOMPARE(buttons, QStringList({"Close", "Show the Folder", "Try Again"}));
  // The folder ~/wimgx is gone, so the nearest one that exists is its parent, the home.
  QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(home_->path().string()))});
  QCOMPARE(window_->statusText(), QString("The card was not saved"));

  answerer.pressInBox = {"Try Again"};
  // The folder is still missing when the command starts, so the first attempt fails and brings up
  // the box. It is made again while the box is up, and Try Again then finds it.
  answerer.whileBoxIsUp = [this] { std::filesystem::create_directory(Folder()); };
  window_->Command4_Click();
  // One message from each command: the repeated save raised no further box.
  QCOMPARE(answerer.messages.size(), 2);
  const std::filesystem::path saved = Folder() / (std::string(kPictureName) + ".bmp");
  QVERIFY(LoadPicture(saved) == window_->card().Picture6.Image());
  QCOMPARE(window_->statusText(), QString("Saved ~/wimgx/%1.bmp").arg(kPictureName));
}

// Every command ends with its own result, whatever the line said before.
void WindowKeysTest::status_line_replaces_a_stale_result() {
  SampleCard();
  std::filesystem::remove_all(Folder());
  testing::Answerer answerer({});
  window_->Command4_Click();
  QCOMPARE(window_->statusText(), QString("The card was not saved"));
  // Copying needs no folder, so it succeeds where saving has just failed, and its result must
  // replace the failure's sentence.
  window_->Command7_Click();
  QCOMPARE(window_->statusText(), QString("Copied the card to the clipboard"));
  ModalWatcher cancel;  // each dialog cancelled
  window_->actions().saveAs->trigger();
  QCOMPARE(window_->statusText(), QString("Nothing was saved"));
  window_->actions().print->trigger();
  QCOMPARE(window_->statusText(), QString("Nothing was printed"));
  window_->actions().preferences->trigger();
  QCOMPARE(window_->statusText(), QString("The preferences were left as they were"));
}

// The card shows a frame around it while it has the keyboard focus.
void WindowKeysTest::card_shows_a_focus_frame() {
  CardView& card = window_->cardView();
  QWidget* page = card.parentWidget();
  // Grabs the parent and not the card, because the frame is drawn outside the card. The sample
  // lies two pixels left of and above its corner.
  auto frameColour = [&] {
    const QImage shot = page->grab().toImage();
    const QPoint corner = card.geometry().topLeft() - QPoint(2, 2);
    // A grab is in device pixels and the geometry in logical ones: at a ratio of 2 the point (10,
    // 10) is found at (20, 20).
    return shot.pixelColor(corner * shot.devicePixelRatio());
  };
  const QColor highlight = window_->palette().color(QPalette::Highlight);
  card.setFocus();
  QVERIFY(card.hasFocus());
  QCOMPARE(frameColour(), highlight);
  window_->findChild<QWidget*>("Command2")->setFocus();
  QVERIFY(frameColour() != highlight);
  // The card alone, taken without the focus, to compare with the same grab once it has the focus
  // again.
  const Raster shown = FromQImage(card.grab().toImage());
  card.setFocus();
  QVERIFY(FromQImage(card.grab().toImage()) == shown);  // the frame lies around the card, on none of its pixels
}

// F10 opens the main menu, as its button does; the button is named for
// screen readers and stands right of exit.
void WindowKeysTest::main_menu_lists_the_commands() {
  const QStringList expected = {"Save &As…", "Save &Film…", "&Print…", "Copy &Web Link", "-",
                                "Pr&eferences…", "&Keyboard Shortcuts", "-", "&About Lumigram"};
  {
    // The block ends this reader before the next one starts, so only one polls for the second
    // opening.
    MenuReader reader;
    Key(Qt::Key_F10);
    QCOMPARE(reader.entries, expected);
  }
  QApplication::setActiveWindow(&*window_);  // the offscreen platform does not give it back
  auto* button = window_->findChild<QToolButton*>("MainMenu");
  QCOMPARE(button->accessibleName(), QString("Main menu"));
  // A new reader starts with an empty list, so what the button opens is compared by itself.
  MenuReader reader;
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(reader.entries, expected);
}

// The Keyboard Shortcuts window lists every key of every action of the
// window, and the card's own keys.
void WindowKeysTest::keyboard_shortcuts_lists_every_key() {
  QStringList listed;
  ModalWatcher watcher([&listed](QWidget& modal) {
    if (auto* table = modal.findChild<QTableWidget*>()) {
      // The first column holds the keys.
      for (int row = 0; row < table->rowCount(); ++row) listed << table->item(row, 0)->text();
    }
    modal.close();
  });
  window_->actions().shortcuts->trigger();
  QCOMPARE(watcher.seen, QStringList{"QDialog"});
  const QString all = listed.join("\n");
  // MainWindow has an actions() of its own that hides QWidget's, so the base is named to get the
  // list of the widget's actions.
  for (const QAction* action : window_->QWidget::actions()) {
    for (const QKeySequence& key : action->shortcuts()) {
      QVERIFY2(all.contains(key.toString(QKeySequence::NativeText)), qPrintable(key.toString()));
    }
  }
  for (const QString key : {"F10", "Esc", "Space", "Ctrl+Q"}) QVERIFY2(all.contains(key), qPrintable(key));
}

// man lumigram names every key of the window and every entry of its menus.
void WindowKeysTest::manual_names_every_key_and_menu_entry() {
  QProcess man;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("MANWIDTH", "1000");  // no line broken, no word hyphenated
  man.setProcessEnvironment(environment);
  // With -l man formats the file at the given path instead of looking for an installed page.
  man.start("man", {"-l", LUMIGRAM_WINDOW_MANUAL});
  QVERIFY(man.waitForFinished(-1));
  QCOMPARE(man.exitCode(), 0);
  // Runs of spaces and line ends become single spaces, so an entry of several words is found even
  // where the page pads it.
  const QString manual = QString::fromUtf8(man.readAllStandardOutput()).simplified();
  // A page that rendered to nothing useful fails here, and not as a long list of missing keys.
  QVERIFY(manual.contains("SYNOPSIS"));
  // Misses are collected and reported together, so one run names all that the manual lacks.
  QStringList missing;
  for (const QAction* action : window_->QWidget::actions()) {
    for (const QKeySequence& key : action->shortcuts()) {
      if (!manual.contains(key.toString(QKeySequence::NativeText))) missing << key.toString(QKeySequence::NativeText);
    }
  }
  const WindowActions& a = window_->actions();
  for (const QAction* action : a.CardMenu() + a.MainMenu()) {
    // A null entry in these lists stands for no action and has no text to look for.
    if (action == nullptr) continue;
    // The manual has plain names: "Save &As…" is looked up as "Save As", without the mark and the
    // ellipsis.
    QString name = action->text().remove('&');
    if (name.endsWith(QString::fromUtf8("…"))) name.chop(1);
    if (!manual.contains(name, Qt::CaseInsensitive)) missing << name;
  }
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

// A year in the settings that is no year: the card greets the coming New
// Year, and the box that says so opens Preferences at the year's field.
void WindowKeysTest::a_bad_setting_opens_preferences_at_its_field() {
  testing::WriteText(home_->path() / ".config" / "lumigram" / "lumigram.conf", "[card]\nyear=next\n");
  testing::Answerer answerer({"Mary", "John"});
  answerer.pressInBox = {"Open Preferences"};
  window_->Command2_Click();
  // A single message: the bad year is reported once, and painting goes on to its own status line,
  // checked last.
  QCOMPARE(answerer.messages.size(), 1);
  QVERIFY2(answerer.messages[0].startsWith("The card's settings could not be read: "), qPrintable(answerer.messages[0]));
  QVERIFY2(answerer.messages[0].contains("correct the setting in Preferences"), qPrintable(answerer.messages[0]));
  // The field is known by its object name, the same "Year" the preferences test finds its spin box
  // by.
  QCOMPARE(answerer.preferencesFocus, QStringList{"Year"});
  QCOMPARE(window_->statusText(), QString("Painted the card for Mary from John"));
}

}  // namespace lumigram

// Makes the application object and runs the slots. The .moc file has to be included below because
// classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(lumigram::WindowKeysTest)
#include "window_keys_test.moc"
