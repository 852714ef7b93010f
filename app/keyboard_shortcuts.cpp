// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_shortcuts.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/window_actions.h"

namespace lumigram {

namespace {

// An action's text as a command's name: no mnemonic, no trailing ellipsis.
QString CommandName(const QAction& action) {
  QString text = action.text();
  // Removes each & that no other & follows: "Copy &Web Link" becomes "Copy Web Link", and the
  // doubled "&&" that stands for a real ampersand keeps one.
  text.remove(QRegularExpression("&(?!&)"));
  // The ellipsis is a single character, so one chop removes it; three separate dots would stay.
  if (text.endsWith(QString::fromUtf8("…"))) text.chop(1);
  return text;
}

}  // namespace

QList<QPair<QString, QString>> KeyboardShortcutRows(const WindowActions& actions) {
  QList<QPair<QString, QString>> rows;
  for (const QAction* action : actions.WithKeys()) {
    QStringList keys;
    // An action with several shortcuts still gets one row, its keys joined in the first column.
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
    rows.append({keys.join(QObject::tr(", ")), CommandName(*action)});
  }
  // These keys come from a list of their own, not from the actions, and follow them in the table.
  for (const CardKey& key : CardKeys()) rows.append({key.keys, key.does});
  return rows;
}

void ShowKeyboardShortcuts(const WindowActions& actions, QWidget* parent) {
  // The dialog lives on the stack; the table, buttons and layout below are its children and go
  // with it when the function returns.
  QDialog dialog(parent);
  dialog.setObjectName("KeyboardShortcuts");
  dialog.setWindowTitle(QObject::tr("Keyboard Shortcuts"));
  const QList<QPair<QString, QString>> rows = KeyboardShortcutRows(actions);
  auto* table = new QTableWidget(static_cast<int>(rows.size()), 2, &dialog);
  table->setHorizontalHeaderLabels({QObject::tr("Keys"), QObject::tr("Command")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (int k = 0; k < rows.size(); ++k) {
    // The table takes ownership of the items.
    table->setItem(k, 0, new QTableWidgetItem(rows[k].first));
    table->setItem(k, 1, new QTableWidgetItem(rows[k].second));
  }
  // Columns and rows must have their final sizes before the header lengths are added up below.
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  table->horizontalHeader()->setStretchLastSection(true);
  // Every row and column in full where the screen has room; else it scrolls.
  const int frame = 2 * table->frameWidth();
  const int width = table->horizontalHeader()->length() + table->verticalScrollBar()->sizeHint().width() + frame;
  const int height = table->verticalHeader()->length() + table->horizontalHeader()->sizeHint().height() + frame;
  const QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
  // At most three quarters of the usable screen height: with 1000 pixels usable, a table of 900
  // asks for 750 and scrolls, while one of 400 keeps its 400. Without a parent there is no screen
  // to ask, and the full height stands.
  const int room = screen != nullptr ? screen->availableGeometry().height() * 3 / 4 : height;
  table->setMinimumSize(width, std::min(height, room));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // Close has the reject role, so the box emits rejected, which ends the exec below.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(table);
  layout->addWidget(buttons);
  dialog.exec();
}

}  // namespace lumigram
