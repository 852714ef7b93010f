// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

#include "app/card_view.h"
#include "app/command_button.h"
#include "app/copy_web_link.h"
#include "app/window_commands.h"
#include "painting/watched_picture.h"
#include "painting/pipeline.h"
#include "output/card_settings.h"
#include "output/mail_settings.h"
#include "output/output_error.h"
#include "platform/files/folders.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// The buttons, left to right: caption, place and size in the client area,
// what a tooltip says of them.
struct ButtonSpec {
  int number;  // CommandN
  QString caption;
  QRect geometry;
  void (MainWindow::*handler)();
  QString tip;
};

std::array<ButtonSpec, 7> Buttons(const std::filesystem::path& folder) {
  const QString where = QString::fromStdString(DisplayName(folder));
  return {{
      {2, "new", QRect(16, 8, 49, 17), &MainWindow::Command2_Click,
       MainWindow::tr("Paint a new card: asks your friend's name and yours (Ctrl+N)")},
      {4, "save " + where, QRect(72, 8, 97, 17), &MainWindow::Command4_Click,
       MainWindow::tr("Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)").arg(where)},
      {7, "save to clipboard", QRect(176, 8, 105, 17), &MainWindow::Command7_Click,
       MainWindow::tr("Copy the card to the clipboard as a picture (Ctrl+C)")},
      {3, "send greetings - use mail client", QRect(288, 8, 217, 17), &MainWindow::Command3_Click,
       MainWindow::tr("Send the card to a friend by e-mail")},
      {6, "send greetings - use GMAIL", QRect(512, 8, 153, 17), &MainWindow::Command6_Click,
       MainWindow::tr("Open your web mail inbox in the browser, to send a saved card from there")},
      {5, "print", QRect(720, 8, 41, 17), &MainWindow::Command5_Click,
       MainWindow::tr("Print the card on the default printer (Ctrl+P: choose printer and paper)")},
      {1, "exit", QRect(768, 8, 49, 17), &MainWindow::Command1_Click, MainWindow::tr("Close Lumigram (Ctrl+Q)")},
  }};
}

constexpr QPoint kCardPosition(16, 40);
constexpr int kMargin = 16;            // right of and below the card, as left of it
constexpr int kStatusGap = 4;          // between the card and the status line
constexpr int kStatusHeight = 20;
constexpr int kButtonFontPixels = 10;  // every caption fits its 17-pixel button
constexpr QSize kContentSize(kCardPosition.x() + kCardWidth + kMargin,
                             kCardPosition.y() + kCardHeight + kStatusGap + kStatusHeight + kMargin);
constexpr char kIconName[] = "lumigram";
constexpr char kBuiltInIcon[] = ":/icons/256x256/apps/lumigram.png";
constexpr char kNoCardName[] = "No card yet: press new to paint one";

// What "new" puts back when the user cancels a name prompt: the card that was
// on screen and the names and file name that belong to it.
struct ShownCard {
  Canvas picture6;
  std::string t4, t5, t, imeslike, greeting;

  explicit ShownCard(const Card& card)
      : picture6(card.Picture6), t4(card.t4), t5(card.t5), t(card.t), imeslike(card.imeslike),
        greeting(card.greeting) {}
  void RestoreTo(Card& card) const {
    card.Picture6 = picture6;
    card.t4 = t4;
    card.t5 = t5;
    card.t = t;
    card.imeslike = imeslike;
    card.greeting = greeting;
  }
};

}  // namespace

MainWindow::MainWindow(WindowRuntime::Clock clock, QWidget* parent)
    : QWidget(parent), runtime_(this, std::move(clock)), card_(runtime_, &text_, DefaultOutputFolder()) {
  setWindowTitle(kProgramTitle);
  setWindowIcon(QIcon::fromTheme(kIconName, QIcon(kBuiltInIcon)));

  // The page holds everything at its place; it scrolls when the screen is
  // smaller than the window (a large scale factor).
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  page_ = new QWidget;
  page_->setMinimumSize(kContentSize);
  page_->installEventFilter(this);
  scroll_->setWidget(page_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);

  BuildButtons(page_);
  picture6_ = new CardView(card_.Picture6, page_);
  picture6_->setObjectName("Picture6");
  picture6_->setFocusPolicy(Qt::StrongFocus);  // a key pressed at start-up presses no button
  picture6_->setAccessibleDescription(tr("The greeting card. Right-click it for more commands."));
  status_ = new QLabel(page_);
  status_->setObjectName("StatusLine");
  status_->setAccessibleName(tr("Status"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Keyboard focus follows the buttons as they stand, left to right, then the card.
  QWidget* order[] = {command_[2], command_[4], command_[7], command_[3],
                      command_[6], command_[5], command_[1], picture6_};
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);

  actions_ = MakeWindowActions(*this);
  picture6_->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* action : actions_.CardMenu()) {
    if (action == nullptr) {
      action = new QAction(picture6_);
      action->setSeparator(true);
    }
    picture6_->addAction(action);
  }
  picture6_->insertAction(actions_.print, AddCopyWebLinkAction(*this));  // shown while web/url is set

  FitToScreen();
  PlaceCard();
  picture6_->setFocus();
  runtime_.SetRefresh([this] { RefreshCard(); });
  runtime_.SetPace([this] { pace_.Wait(card_, runtime_); });
  connect(picture6_, &CardView::finishAsked, this, &MainWindow::FinishPainting);
  Form_Load();
  DescribeCard();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildButtons(QWidget* page) {
  QFont buttonFont = font();
  buttonFont.setPixelSize(kButtonFontPixels);
  for (const ButtonSpec& layout : Buttons(card_.folder)) {
    auto* button = new CommandButton(layout.caption, page);
    button->setObjectName(QStringLiteral("Command%1").arg(layout.number));
    button->setFont(buttonFont);
    button->setGeometry(layout.geometry);
    button->setToolTip(layout.tip);
    button->setAccessibleName(layout.caption);
    button->setAccessibleDescription(layout.tip);
    connect(button, &QPushButton::clicked, this, layout.handler);
    command_[layout.number] = button;
  }
}

// The whole window where the screen has room for it, else as much as fits
// (the page then scrolls).
void MainWindow::FitToScreen() {
  QSize size = kContentSize;
  if (const QScreen* screen = this->screen()) {
    // Room for a window manager's frame and a panel.
    constexpr QSize kFrameAllowance(16, 48);
    size = size.boundedTo(screen->availableGeometry().size() - kFrameAllowance);
  }
  setMinimumSize(size.boundedTo(QSize(320, 240)));
  resize(size);
}

void MainWindow::PlaceCard() {
  const QSize room = page_->size();
  const int x = std::max(kCardPosition.x(), (room.width() - kCardWidth) / 2);
  const int y = kCardPosition.y() + std::max(0, (room.height() - kContentSize.height()) / 2);
  picture6_->move(x, y);
  status_->setGeometry(x, y + kCardHeight + kStatusGap, kCardWidth, kStatusHeight);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::Resize) PlaceCard();
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Form_Load() { StartUp(card_); }

void MainWindow::RefreshCard() {
  if (!painting_) return picture6_->Refresh();
  WatchedPicture(card_, watched_);
  picture6_->RefreshFrom(watched_);
}

void MainWindow::ShowStatus(const QString& text) { status_->setText(text); }

QString MainWindow::statusText() const { return status_->text(); }

void MainWindow::DescribeCard() {
  const bool none = card_.imeslike.empty();
  picture6_->setAccessibleName(none ? tr(kNoCardName)
                                    : tr("Card for %1 from %2")
                                          .arg(QString::fromStdString(card_.t4), QString::fromStdString(card_.t5)));
}

bool MainWindow::HaveCard() {
  if (!card_.imeslike.empty()) return true;
  ShowStatus(tr("Make a card first with new"));
  return false;
}

void MainWindow::ShowFailure(const QString& what, const std::exception& error, const QString& whatToDo) {
  QString text;
  QString advice = whatToDo;
  if (const auto* fileError = dynamic_cast<const FileError*>(&error)) {
    text = tr("%1 failed: the file %2 could not be written or read (%3).")
               .arg(what, QString::fromStdString(DisplayName(fileError->file())),
                    QString::fromStdString(fileError->reason()));
    if (advice.isEmpty()) {
      advice = tr("Make sure the folder %1 exists and that you may write to it, then try again.")
                   .arg(QString::fromStdString(DisplayName(fileError->file().parent_path())));
    }
  } else {
    text = tr("%1 failed: %2").arg(what, QString::fromLocal8Bit(error.what()));
    if (advice.isEmpty()) advice = tr("Try again; the card on screen is kept.");
  }
  QMessageBox::warning(this, kProgramTitle, text + "\n\n" + advice);
}

void MainWindow::Command1_Click() { close(); }
void MainWindow::Command3_Click() { AskAndSendByMail(*this); }
void MainWindow::Command4_Click() { SaveInOutputFolder(*this); }
void MainWindow::Command5_Click() { PrintOnDefaultPrinter(*this); }
void MainWindow::Command6_Click() { OpenWebMailInbox(*this); }
void MainWindow::Command7_Click() { CopyToClipboard(*this); }
void MainWindow::SaveAs() { AskAndSaveAs(*this); }
void MainWindow::PrintWithDialog() { AskAndPrint(*this); }
void MainWindow::ShowPreferences() { EditPreferences(*this); }
void MainWindow::ShowAbout() { ShowAboutBox(*this); }

void MainWindow::Command2_Click() {
  const DateTime pressed = runtime_.Now();  // date and time of one instant
  if (painting_) {
    // The card in hand stops at its next yield; the loop below then paints
    // the card of this press.
    nextPress_ = pressed;
    runtime_.Abandon();
    return;
  }
  painting_ = true;
  PaintPresses(pressed);
  painting_ = false;
  picture6_->Refresh();
  DescribeCard();
  if (exitRequested_) close();
}

void MainWindow::PaintPresses(DateTime pressed) {
  const ShownCard before(card_);
  std::optional<DateTime> press = pressed;
  while (press) {
    LoadGreetingSettings();
    StampCard(card_, *press);
    press.reset();
    pace_.Start();
    try {
      PaintPicture(card_);
      pace_.WaitPictureFinished(runtime_);  // the finished tree is seen before the text
      if (runtime_.abandoning()) throw CardAbandoned{};
      PaintGreeting(card_);
      ShowStatus(QString());
    } catch (const CardAbandoned&) {
      runtime_.Resume();
      if (!exitRequested_) press = std::exchange(nextPress_, std::nullopt);
    } catch (const PromptCancelled&) {
      before.RestoreTo(card_);
      ShowStatus(before.imeslike.empty() ? tr("No card painted: the names were cancelled")
                                         : tr("No new card: the names were cancelled, the card before is kept"));
    } catch (const std::exception& error) {
      picture6_->Refresh();
      ShowFailure(tr("Painting the new card"), error);
    }
  }
}

void MainWindow::LoadGreetingSettings() {
  try {
    card_.greetingChoice = LoadGreetingChoice(MailSettingsPath());
  } catch (const OutputError& error) {
    card_.greetingChoice = {};
    ShowFailure(tr("Reading the card's settings"), error,
                tr("This card names the coming New Year; correct the setting in Preferences (Ctrl+,)."));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (painting_) {
    // Unwind the card first; Command2_Click closes the window once it has.
    exitRequested_ = true;
    runtime_.Abandon();
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace lumigram
