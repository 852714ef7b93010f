// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/copy_web_link.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>

#include "app/card_view.h"
#include "app/main_window.h"
#include "card/greeting_year.h"
#include "output/mail_settings.h"
#include "output/web_link.h"

namespace lumigram {

namespace {

// Shows the action only while web/url is set and a card has been started,
// looked up just before the card's context menu opens.
class MenuWatch : public QObject {
 public:
  MenuWatch(QAction* action, MainWindow& window) : QObject(action), action_(action), window_(window) { Update(); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) Update();
    return false;
  }

 private:
  void Update() {
    action_->setVisible(!WebPageAddress(MailSettingsPath()).empty());
    action_->setEnabled(!window_.card().imeslike.empty());
  }

  QAction* action_;
  MainWindow& window_;
};

}  // namespace

std::string CardWebLink(MainWindow& window) {
  const std::string page = WebPageAddress(MailSettingsPath());
  const Card& card = window.card();
  if (page.empty() || card.imeslike.empty()) return {};
  const int year = card.greetingChoice.year.value_or(GreetingYear(window.runtime().Now()));
  return WebLink(page, card.t4, card.t5, year);
}

QAction* AddCopyWebLinkAction(MainWindow& window) {
  auto* action = new QAction(QObject::tr("Copy web link"), &window);
  window.cardView().installEventFilter(new MenuWatch(action, window));
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    const std::string link = CardWebLink(window);
    if (!link.empty()) QGuiApplication::clipboard()->setText(QString::fromStdString(link));
  });
  return action;
}

}  // namespace lumigram
