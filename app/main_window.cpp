// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/card_view.h"
#include "app/command_button.h"
#include "app/copy_web_link.h"
#include "app/failure_box.h"
#include "app/keyboard_shortcuts.h"
#include "app/main_menu.h"
#include "app/window_commands.h"
#include "card/card_scale.h"
#include "painting/watched_picture.h"
#include "painting/pipeline.h"
#include "palette/personal_seed.h"
#include "output/card_settings.h"
#include "output/mail_settings.h"
#include "output/output_error.h"
#include "platform/files/folders.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// The buttons, left to right: caption, place and size in the client area,
// what a tooltip says of them. The captions are the program's English ones,
// in the user's language where a translation is installed.
struct ButtonSpec {
  int number;  // CommandN
  const char* english;  // the caption in English, %1 for the output folder
  QRect geometry;       // where the English caption stands
  void (MainWindow::*handler)();
  QString tip;
};

std::array<ButtonSpec, 7> Buttons(const std::filesystem::path& folder) {
  const QString where = QString::fromStdString(DisplayName(folder));
  return {{
      {2, QT_TRANSLATE_NOOP("lumigram::MainWindow", "new"), QRect(16, 8, 49, 17),
       &MainWindow::Command2_Click,
       MainWindow::tr("Paint a new card: asks your friend's name and yours (Ctrl+N)")},
      {4, QT_TRANSLATE_NOOP("lumigram::MainWindow", "save %1"), QRect(72, 8, 97, 17),
       &MainWindow::Command4_Click,
       MainWindow::tr("Save the card as a BMP picture in %1 (Ctrl+S; Save As: Ctrl+Shift+S)").arg(where)},
      {7, QT_TRANSLATE_NOOP("lumigram::MainWindow", "save to clipboard"), QRect(176, 8, 105, 17),
       &MainWindow::Command7_Click,
       MainWindow::tr("Copy the card to the clipboard as a picture (Ctrl+C)")},
      {3, QT_TRANSLATE_NOOP("lumigram::MainWindow", "send greetings - use mail client"), QRect(288, 8, 217, 17),
       &MainWindow::Command3_Click,
       MainWindow::tr("Send the card to a friend by e-mail")},
      {6, QT_TRANSLATE_NOOP("lumigram::MainWindow", "send greetings - use GMAIL"), QRect(512, 8, 153, 17),
       &MainWindow::Command6_Click,
       MainWindow::tr("Open your web mail inbox in the browser, to send a saved card from there")},
      {5, QT_TRANSLATE_NOOP("lumigram::MainWindow", "print"), QRect(720, 8, 41, 17),
       &MainWindow::Command5_Click,
       MainWindow::tr("Print the card on the default printer (Ctrl+P: choose printer and paper)")},
      {1, QT_TRANSLATE_NOOP("lumigram::MainWindow", "exit"), QRect(768, 8, 49, 17),
       &MainWindow::Command1_Click,
       MainWindow::tr("Close Lumigram (Ctrl+Q)")},
  }};
}

constexpr QPoint kCardPosition(16, 40);  // in the client area, below the row
constexpr int kRowHeight = 32;           // the row's line: the buttons at y = 8, 17 high
constexpr int kRowPitch = 24;            // a wrapped row's lines
constexpr int kButtonGap = 7;            // between wrapped buttons, as between new and save
constexpr QRect kMenuButtonGeometry(824, 8, 24, 17);  // right of exit, one gap apart
constexpr int kMargin = 16;              // right of and below the card, as left of it
constexpr int kFocusFrame = 3;           // the focus frame, around the card
constexpr int kStatusHeight = 24;
constexpr int kButtonFontPixels = 10;    // every caption fits its 17-pixel button
constexpr int kContentWidth = kMenuButtonGeometry.right() + 1 + kMargin;
constexpr QSize kPageSize(kContentWidth, kCardPosition.y() - kRowHeight + kCardHeight + kMargin);
constexpr QSize kContentSize(kContentWidth, kRowHeight + kPageSize.height() + kStatusHeight);
constexpr char kIconName[] = "lumigram";
constexpr char kBuiltInIcon[] = ":/icons/256x256/apps/lumigram.png";
constexpr char kNoCardName[] = QT_TRANSLATE_NOOP("lumigram::MainWindow", "No card yet: press new to paint one");

// What "new" puts back when the user cancels a name prompt: the card that was
// on screen and the names and file name that belong to it.
struct ShownCard {
  Canvas picture6;
  std::optional<ScaledCanvas> scaled6;  // at a scale above 1
  std::string t4, t5, t, imeslike, greeting;

  explicit ShownCard(const Card& card)
      : picture6(card.Picture6), t4(card.t4), t5(card.t5), t(card.t), imeslike(card.imeslike),
        greeting(card.greeting) {
    if (card.scaled) scaled6 = card.scaled->picture6;
  }
  // The scale to restore it at.
  int Scale() const { return scaled6 ? scaled6->Scale() : 1; }
  void RestoreTo(Card& card) const {
    card.Picture6 = picture6;
    if (scaled6 && card.scaled) card.scaled->picture6 = *scaled6;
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

  BuildLayout();
  BuildButtons(row_);
  picture6_ = new CardView(card_.Picture6, page_);
  picture6_->setObjectName("Picture6");
  picture6_->setFocusPolicy(Qt::StrongFocus);  // a key pressed at start-up presses no button
  picture6_->setAccessibleDescription(tr("The greeting card. Right-click it or press F10 for more commands."));
  picture6_->installEventFilter(this);
  actions_ = MakeWindowActions(*this);
  actions_.copyWebLink = AddCopyWebLinkAction(*this);
  BuildCardMenu();
  BuildMainMenu(row_);
  FitRowToCaptions();

  // Keyboard focus follows the row as it stands, left to right, then the card.
  QWidget* previous = picture6_;
  for (const RowPlace& place : rowPlaces_) setTabOrder(std::exchange(previous, place.widget), place.widget);
  setTabOrder(previous, picture6_);

  FitToScreen();
  LayOutRow();
  PlaceCard();
  picture6_->setFocus();
  runtime_.SetRefresh([this] { RefreshCard(); });
  runtime_.SetPace([this] {
    if (!paintingSaid_) {  // the first yield of a card: its names are in
      paintingSaid_ = true;
      ShowStatus(tr("Painting… click the card or press Esc to finish now"));
    }
    pace_.Wait(card_, runtime_);
  });
  connect(picture6_, &CardView::finishAsked, this, &MainWindow::FinishPainting);
  Form_Load();
  DescribeCard();
}

// The row of buttons stays at the top; below it only the card scrolls when
// the screen is smaller than the window (a large scale factor); the status
// line stays at the bottom.
void MainWindow::BuildLayout() {
  row_ = new QWidget(this);
  row_->setObjectName("ButtonRow");
  row_->installEventFilter(this);
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setWidgetResizable(true);
  page_ = new QWidget;
  page_->setMinimumSize(kPageSize);
  page_->installEventFilter(this);
  scroll_->setWidget(page_);
  status_ = new QLabel(this);
  status_->setObjectName("StatusLine");
  status_->setAccessibleName(tr("Status"));
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  status_->setContentsMargins(kCardPosition.x(), 0, kMargin, 0);
  status_->setFixedHeight(kStatusHeight);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(row_);
  layout->addWidget(scroll_, 1);
  layout->addWidget(status_);
}

void MainWindow::BuildCardMenu() {
  picture6_->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QAction* action : actions_.CardMenu()) {
    if (action == nullptr) {
      action = new QAction(picture6_);
      action->setSeparator(true);
    }
    picture6_->addAction(action);
  }
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildButtons(QWidget* row) {
  QFont buttonFont = font();
  buttonFont.setPixelSize(kButtonFontPixels);
  const QString where = QString::fromStdString(DisplayName(card_.folder));
  for (const ButtonSpec& layout : Buttons(card_.folder)) {
    QString caption = tr(layout.english);
    if (caption.contains(QLatin1String("%1"))) caption = caption.arg(where);
    auto* button = new CommandButton(caption, row);
    button->setObjectName(QStringLiteral("Command%1").arg(layout.number));
    button->setFont(buttonFont);
    button->setToolTip(layout.tip);
    button->setAccessibleName(caption);
    button->setAccessibleDescription(layout.tip);
    connect(button, &QPushButton::clicked, this, layout.handler);
    command_[layout.number] = button;
    rowPlaces_.push_back({button, layout.geometry, tr(layout.english) != QLatin1String(layout.english)});
  }
}

// A caption in another language may be longer than the English one: its
// button grows to the width its words ask for, and the buttons after it move
// right to keep their gap. English captions keep their places.
void MainWindow::FitRowToCaptions() {
  int right = 0;  // the right edge of the button before
  for (RowPlace& place : rowPlaces_) {
    QRect& geometry = place.geometry;
    if (place.translated) geometry.setWidth(std::max(geometry.width(), place.widget->sizeHint().width()));
    if (right > 0) geometry.moveLeft(std::max(geometry.left(), right + kButtonGap));
    right = geometry.right() + 1;
  }
  contentWidth_ = std::max(kContentWidth, right + kMargin);
}

void MainWindow::BuildMainMenu(QWidget* row) {
  menuButton_ = MakeMainMenuButton(*this, actions_, row);
  menuButton_->setGeometry(kMenuButtonGeometry);
  rowPlaces_.push_back({menuButton_, kMenuButtonGeometry, false});
}

void MainWindow::LayOutRow() {
  const int width = row_->width();
  const bool room = width >= contentWidth_ - kMargin / 2;
  QPoint next(kCardPosition.x(), 8);  // where the next wrapped button goes
  for (const RowPlace& place : rowPlaces_) {
    QRect geometry = place.geometry;
    if (!room) {
      if (next.x() > kCardPosition.x() && next.x() + geometry.width() > width - kButtonGap) {
        next = QPoint(kCardPosition.x(), next.y() + kRowPitch);
      }
      geometry.moveTopLeft(next);
      next.rx() += geometry.width() + kButtonGap;
    }
    place.widget->setGeometry(geometry);
  }
  row_->setFixedHeight(room ? kRowHeight : next.y() + kRowPitch);
}

// The whole window where the screen has room for it, else as much as fits
// (the card then scrolls).
void MainWindow::FitToScreen() {
  QSize size(contentWidth_, kContentSize.height());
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
  const int x = kCardPosition.x() + std::max(0, (room.width() - kPageSize.width()) / 2);
  const int y = kCardPosition.y() - kRowHeight + std::max(0, (room.height() - kPageSize.height()) / 2);
  picture6_->move(x, y);
}

void MainWindow::PaintFocusFrame() {
  if (!picture6_->hasFocus()) return;
  QPainter painter(page_);
  QPen pen(palette().color(QPalette::Highlight), 2);
  painter.setPen(pen);
  painter.drawRect(picture6_->geometry().adjusted(-kFocusFrame + 1, -kFocusFrame + 1, kFocusFrame - 2, kFocusFrame - 2));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == page_ && event->type() == QEvent::Resize) PlaceCard();
  if (watched == row_ && event->type() == QEvent::Resize) LayOutRow();
  if (watched == page_ && event->type() == QEvent::Paint) PaintFocusFrame();
  if (watched == picture6_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    page_->update(picture6_->geometry().adjusted(-kFocusFrame, -kFocusFrame, kFocusFrame, kFocusFrame));
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::Form_Load() {
  StartUp(card_);
  // The name prompts in the desktop's language (the English is the card's own).
  card_.t1 = tr("ENTER YOUR FRIEND'S NAME AND SURNAME").toStdString();
  card_.t2 = tr("CASE SENSITIVE (Mary not equal mary)").toStdString();
  card_.t3 = tr("ENTER YOUR NAME AND SURNAME").toStdString();
  card_.tooLongNotice = [](std::size_t characters) {
    return tr("Your two names are %1 characters together; at most %2 fit")
        .arg(characters)
        .arg(kMaxJoinedNames)
        .toStdString();
  };
}

void MainWindow::RefreshCard() {
  if (!painting_) return picture6_->Refresh();
  WatchedPicture(card_, watched_);
  picture6_->RefreshFrom(watched_);
}

int MainWindow::cardScale() const {
  return std::clamp(static_cast<int>(std::ceil(devicePixelRatioF() - 1e-9)), 1, kMaxCardScale);
}

void MainWindow::UseCardScale(int k) {
  SetCardScale(card_, k);
  picture6_->ShowScaled(card_.scaled ? &card_.scaled->picture6 : nullptr);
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

void MainWindow::ShowFailure(const QString& title, const std::exception& error, const std::function<void()>& again) {
  const FailureReport report = ReportOf(title, error);
  ShowStatus(title);
  switch (ShowFailureBox(this, report, static_cast<bool>(again))) {
    case FailureChoice::kPreferences:
      ShowPreferencesAt(report.setting);
      break;
    case FailureChoice::kTryAgain:
      again();
      break;
    case FailureChoice::kShowFolder:
      QDesktopServices::openUrl(QUrl::fromLocalFile(report.folder));
      break;
    case FailureChoice::kClose:
      break;
  }
}

void MainWindow::Command1_Click() { close(); }
void MainWindow::Command3_Click() { AskAndSendByMail(*this); }
void MainWindow::Command4_Click() { SaveInOutputFolder(*this); }
void MainWindow::Command5_Click() { PrintOnDefaultPrinter(*this); }
void MainWindow::Command6_Click() { OpenWebMailInbox(*this); }
void MainWindow::Command7_Click() { CopyToClipboard(*this); }
void MainWindow::SaveAs() { AskAndSaveAs(*this); }
void MainWindow::PrintWithDialog() { AskAndPrint(*this); }
void MainWindow::ShowPreferencesAt(const QString& setting) { EditPreferences(*this, setting); }
void MainWindow::ShowKeyboardShortcuts() { lumigram::ShowKeyboardShortcuts(actions_, this); }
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
  actions_.finish->setEnabled(true);
  PaintPresses(pressed);
  actions_.finish->setEnabled(false);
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
    UseCardScale(cardScale());
    StampCard(card_, *press);
    press.reset();
    pace_.Start();
    paintingSaid_ = false;
    try {
      PaintPicture(card_);
      pace_.WaitPictureFinished(runtime_);  // the finished tree is seen before the text
      if (runtime_.abandoning()) throw CardAbandoned{};
      PaintGreeting(card_);
      ShowStatus(tr("Painted the card for %1 from %2")
                     .arg(QString::fromStdString(card_.t4), QString::fromStdString(card_.t5)));
    } catch (const CardAbandoned&) {
      runtime_.Resume();
      if (!exitRequested_) press = std::exchange(nextPress_, std::nullopt);
    } catch (const PromptCancelled&) {
      UseCardScale(before.Scale());
      before.RestoreTo(card_);
      ShowStatus(before.imeslike.empty() ? tr("No card painted: the names were cancelled")
                                         : tr("No new card: the names were cancelled, the card before is kept"));
    } catch (const std::exception& error) {
      picture6_->Refresh();
      ShowFailure(tr("The new card was not painted"), error);
    }
  }
}

void MainWindow::LoadGreetingSettings() {
  try {
    card_.greetingChoice = LoadGreetingChoice(MailSettingsPath());
  } catch (const OutputError& error) {
    card_.greetingChoice = {};
    // A bad card/language greets in English; a bad card/year the coming New Year.
    if (!error.help().setting.empty()) {
      ShowFailure(tr("The card's settings could not be read"), error);
    } else {
      ShowFailure(tr("The card's settings could not be read"),
                  OutputError(error.what(), {std::string(error.what()) + " " +
                                                 tr("This card names the coming New Year; correct the setting in "
                                                    "Preferences.")
                                                     .toStdString(),
                                             "", "card/year", false}));
    }
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (painting_) {
    // Unwind the card first; Command2_Click closes the window once it has.
    exitRequested_ = true;
    runtime_.Abandon();
    // Keeps the window open while the painting further up the call stack still uses its members.
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace lumigram
