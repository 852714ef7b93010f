// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/send_progress_dialog.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QString>

namespace lumigram {

// Builds a modal box at a transfer's first step, lets Qt handle waiting events on each call, and
// answers false once Cancel was pressed; Done drops the box, so the next transfer starts with a
// fresh one.
SendProgressDialog::SendProgressDialog(QWidget* parent) : parent_(parent) {}

SendProgressDialog::~SendProgressDialog() = default;

bool SendProgressDialog::Sending(const std::string& server) {
  if (!box_) {
    box_ = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("SendProgressDialog", "Sending the card to the mail server %1 ...")
            .arg(QString::fromStdString(server)),
        QCoreApplication::translate("SendProgressDialog", "Cancel"), 0, 0, parent_);
    box_->setWindowTitle("Lumigram");
    box_->setWindowModality(Qt::ApplicationModal);
    // With 0 as both minimum and maximum, setValue(0) is already the end, and auto reset would
    // reset the box there.
    box_->setAutoClose(false);
    box_->setAutoReset(false);
    box_->setMinimumDuration(kShowAfterMilliseconds);
    box_->setValue(0);  // starts the box's own timer, which shows it then
  }
  QCoreApplication::processEvents(box_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  return !box_->wasCanceled();
}

void SendProgressDialog::Done() { box_.reset(); }

}  // namespace lumigram
