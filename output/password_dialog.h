// SPDX-License-Identifier: GPL-3.0-or-later
// The password prompt of the window: a dialog whose field does not echo.
#pragma once

#include "output/smtp_mail_client.h"

class QWidget;

namespace lumigram {

// A PasswordPrompt that shows a modal dialog over parent (may be null).
PasswordPrompt PasswordDialog(QWidget* parent);

}  // namespace lumigram
