// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/password_dialog.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>

namespace lumigram {

// Builds a prompt that can be called later, possibly after the parent window is gone: the QPointer
// then turns null and the dialog opens without a parent. Cancelling gives nullopt, confirming an
// empty field gives an empty string.
PasswordPrompt PasswordDialog(QWidget* parent) {
  return [owner = QPointer<QWidget>(parent)](const std::string& question) -> std::optional<std::string> {
    bool ok = false;
    const QString title = QCoreApplication::translate("PasswordDialog", "Mail server password");
    const QString typed = QInputDialog::getText(owner, title, QString::fromStdString(question),
                                                QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return typed.toStdString();
  };
}

}  // namespace lumigram
