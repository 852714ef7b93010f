#include "app/main_window.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

#include "app/card_view.h"
#include "app/copy_web_link.h"
#include "card/pipeline.h"
#include "output/clipboard.h"
#include "output/mail_settings.h"
#include "output/password_dialog.h"
#include "output/print_card.h"
#include "output/save_card.h"
#include "output/send_greetings.h"
#include "output/send_progress_dialog.h"
#include "output/web_mail.h"
#include "platform/folders.h"
#include "platform/image_file.h"

namespace lumigram {

namespace {

// The buttons, left to right: caption, place and size in the client area.
struct ButtonSpec {
  int number;  // CommandN
  QString caption;
  QRect geometry;
  void (MainWindow::*handler)();
};

std::array<ButtonSpec, 7> Buttons(const std::filesystem::path& folder) {
  return {{
      {2, "new", QRect(16, 8, 49, 17), &MainWindow::Command2_Click},
      {4, "save " + QString::fromStdString(DisplayName(folder)), QRect(72, 8, 97, 17), &MainWindow::Command4_Click},
      {7, "save to clipboard", QRect(176, 8, 105, 17), &MainWindow::Command7_Click},
      {3, "send greetings - use mail client", QRect(288, 8, 217, 17), &MainWindow::Command3_Click},
      {6, "send greetings - use GMAIL", QRect(512, 8, 153, 17), &MainWindow::Command6_Click},
      {5, "print", QRect(720, 8, 41, 17), &MainWindow::Command5_Click},
      {1, "exit", QRect(768, 8, 49, 17), &MainWindow::Command1_Click},
  }};
}

constexpr QPoint kCardPosition(16, 40);
constexpr int kMargin = 16;     // right of and below the card, as left of it
constexpr int kButtonFontPixels = 10;  // every caption fits its 17-pixel button

}  // namespace

MainWindow::MainWindow(WindowRuntime::Clock clock, QWidget* parent)
    : QWidget(parent), runtime_(this, std::move(clock)), card_(runtime_, &text_, DefaultOutputFolder()) {
  setWindowTitle(kProgramTitle);

  QFont buttonFont = font();
  buttonFont.setPixelSize(kButtonFontPixels);
  for (const ButtonSpec& layout : Buttons(card_.folder)) {
    auto* button = new QPushButton(layout.caption, this);
    button->setObjectName(QStringLiteral("Command%1").arg(layout.number));
    button->setFont(buttonFont);
    button->setGeometry(layout.geometry);
    connect(button, &QPushButton::clicked, this, layout.handler);
    command_[layout.number] = button;
  }

  picture6_ = new CardView(card_.Picture6, this);
  picture6_->setObjectName("Picture6");
  picture6_->move(kCardPosition);
  picture6_->setFocusPolicy(Qt::StrongFocus);  // a key pressed at start-up presses no button
  picture6_->setContextMenuPolicy(Qt::ActionsContextMenu);
  picture6_->addAction(AddCopyWebLinkAction(*this));

  // Keyboard focus in the order Command1, Command4, Command2, Picture6, Command3,
  // Command5, Command6, Command7.
  QWidget* order[] = {command_[1], command_[4], command_[2], picture6_,
                      command_[3], command_[5], command_[6], command_[7]};
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  picture6_->setFocus();

  const QSize client(kCardPosition.x() + kCardWidth + kMargin, kCardPosition.y() + kCardHeight + kMargin);
  setMinimumSize(client);
  resize(client);

  runtime_.SetRefresh([this] { picture6_->Refresh(); });
  Form_Load();
}

MainWindow::~MainWindow() = default;

void MainWindow::Form_Load() { StartUp(card_); }

void MainWindow::RefreshCard() { picture6_->Refresh(); }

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
  std::optional<DateTime> press = pressed;
  while (press) {
    card_.imeslike = PictureName(*press);
    press.reset();
    try {
      PaintCard(card_);
    } catch (const CardAbandoned&) {
      runtime_.Resume();
      if (!exitRequested_) press = std::exchange(nextPress_, std::nullopt);
    } catch (const std::exception& error) {
      picture6_->Refresh();
      ShowFailure(tr("Painting the new card"), error);
    }
  }
  painting_ = false;
  picture6_->Refresh();
  if (exitRequested_) close();
}

template <class Command>
void MainWindow::Attempt(const QString& what, Command command) {
  try {
    command();
  } catch (const std::exception& error) {
    ShowFailure(what, error);
  }
}

void MainWindow::Command3_Click() {
  Attempt(tr("Sending the card by mail"), [this] {
    const MailSettings settings = LoadMailSettings(MailSettingsPath());
    SendProgressDialog progress(this);
    const std::unique_ptr<MailClient> client = ChooseMailClient(settings, PasswordDialog(this), &progress);
    SendGreetings(card_, *client);
  });
}

void MainWindow::Command4_Click() {
  Attempt(tr("Saving the card"), [this] { SaveCard(card_); });
}

void MainWindow::Command5_Click() {
  Attempt(tr("Printing the card"), [this] { PrintCard(card_); });
}

void MainWindow::Command6_Click() {
  Attempt(tr("Opening the web mail inbox"), [] { OpenWebMail(LoadMailSettings(MailSettingsPath()).webmailHost); });
}

void MainWindow::Command7_Click() {
  Attempt(tr("Copying the card to the clipboard"), [this] { CopyCardToClipboard(card_); });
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
