// SPDX-License-Identifier: GPL-3.0-or-later
// The window's view of a mail on its way: a modal box with a Cancel button,
// while the window goes on repainting.
#pragma once

#include <QPointer>

#include <memory>

#include "output/smtp_mail_client.h"

class QProgressDialog;
class QWidget;

namespace lumigram {

// Handles the window's events between the steps of a transfer. The box
// ("Sending the card to the mail server host:port ...", Cancel) shows once a
// transfer has taken kShowAfterMilliseconds; until then only events that are
// no user input are handled, so that no click reaches the window meanwhile.
class SendProgressDialog : public SendProgress {
 public:
  explicit SendProgressDialog(QWidget* parent);
  ~SendProgressDialog() override;

  bool Sending(const std::string& server) override;
  void Done() override;

  static constexpr int kShowAfterMilliseconds = 300;

 private:
  QPointer<QWidget> parent_;
  std::unique_ptr<QProgressDialog> box_;
};

}  // namespace lumigram
