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

// Brings the action up to date just before the card's context menu opens.
class MenuWatch : public QObject {
 public:
  // The action is also this filter's parent, so the filter is deleted with the action and action_
  // cannot outlive what it points to.
  explicit MenuWatch(QAction* action) : QObject(action), action_(action) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) UpdateCopyWebLink(*action_);
    // False lets the event go on to the card view, which then opens its menu with the action
    // already up to date; true would swallow the menu.
    return false;
  }

 private:
  QAction* action_;
};

}  // namespace

void UpdateCopyWebLink(QAction& action) {
  const bool page = !WebPageAddress(MailSettingsPath()).empty();
  action.setEnabled(page);
  action.setToolTip(page ? QObject::tr("Copy the link to the web page that paints this card")
                         : QObject::tr(kNoWebPageTip));
}

std::string CardWebLink(MainWindow& window) {
  const std::string page = WebPageAddress(MailSettingsPath());
  const Card& card = window.card();
  if (page.empty() || card.imeslike.empty()) return {};
  // A year fixed in the settings wins: with 2030 chosen the link says 2030 whatever the date.
  // Otherwise the year comes from the window's own clock.
  const int year = card.greetingChoice.year.value_or(GreetingYear(window.runtime().Now()));
  return WebLink(page, card.t4, card.t5, year, card.greetingChoice.language.value_or(""));
}

QAction* AddCopyWebLinkAction(MainWindow& window) {
  auto* action = new QAction(QObject::tr("Copy &Web Link"), &window);
  action->setObjectName("CopyWebLink");
  UpdateCopyWebLink(*action);
  // Nothing else needs to hold the filter: it belongs to the action, and Qt drops a destroyed
  // filter from the objects it watched.
  window.cardView().installEventFilter(new MenuWatch(action));
  QObject::connect(action, &QAction::triggered, &window, [&window] {
    if (!window.HaveCard()) return;
    const std::string link = CardWebLink(window);
    // HaveCard has already ruled out a missing card, so an empty link is put down to the page
    // address, which may have been cleared since the menu opened.
    if (link.empty()) return window.ShowStatus(QObject::tr(kNoWebPageTip));
    QGuiApplication::clipboard()->setText(QString::fromStdString(link));
    window.ShowStatus(QObject::tr("Copied the web link to the clipboard: %1").arg(QString::fromStdString(link)));
  });
  return action;
}

}  // namespace lumigram
