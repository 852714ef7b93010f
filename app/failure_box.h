// SPDX-License-Identifier: GPL-3.0-or-later
// The box that tells the user a command failed, and leads on: a title naming
// what failed ("The card was not sent"), one sentence with the reason and what
// to do, the other library's words under Details (and in the log), and the
// buttons that lead on: Open Preferences for a setting, Try Again where that
// may help, Show the Folder for a file, Close.
#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace lumigram {

struct FailureReport {
  QString title;     // what failed, as the box's title and the status line say it
  QString sentence;  // ours: the reason and what to do
  QString details;   // the other library's words; empty: no Details
  QString setting;   // the settings key to correct ("smtp/host"); empty: none
  QString folder;    // the folder of the file that failed; empty: none
  bool retry = false;
};

// What error says, for a box titled title. A FileError names its file and
// shows the nearest folder of it that exists; an OutputError's parts (its
// Help) are taken apart; anything else is its description.
FailureReport ReportOf(const QString& title, const std::exception& error);

enum class FailureChoice { kClose, kPreferences, kTryAgain, kShowFolder };

// Writes the report to the log (standard error), shows it modal over parent
// and returns the button pressed. Try Again is offered when report.retry and
// canRetry; Open Preferences when it names a setting; Show the Folder when it
// names a folder. The buttons' object names: OpenPreferences, TryAgain,
// ShowFolder; Close is QMessageBox::Close (and Esc).
FailureChoice ShowFailureBox(QWidget* parent, const FailureReport& report, bool canRetry);

}  // namespace lumigram
