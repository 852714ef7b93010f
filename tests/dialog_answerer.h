// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the window's modal boxes as a person would, from a timer that runs
// while they are open: input boxes from a script, the compose dialog with the
// next two answers (address and message), message boxes with OK, progress
// boxes left to run or cancelled. Records what each box showed.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "output/compose_dialog.h"

namespace lumigram::testing {

// A message box as a person reads it: its title, then its text.
inline QString Read(const QMessageBox& box) { return box.windowTitle() + ": " + box.text(); }

// Closes a message box as a person does who reads it and goes on: Close, or
// OK where it has no Close.
inline void Dismiss(QMessageBox& box) {
  QAbstractButton* close = box.button(QMessageBox::Close);
  (close != nullptr ? close : box.button(QMessageBox::Ok))->click();
}

class Answerer : public QObject {
 public:
  // Each input box takes the next answer (nullopt, or none left: Cancel); the
  // compose dialog the next two (a nullopt address: Cancel).
  explicit Answerer(std::vector<std::optional<QString>> answers) : answers_(answers.begin(), answers.end()) {
    connect(&poll_, &QTimer::timeout, this, &Answerer::Poll);
    poll_.start(1);
  }

  struct Dialog {
    QString title;
    QString label;
    QLineEdit::EchoMode echo;
  };
  std::vector<Dialog> dialogs;  // the input boxes and compose dialogs (label: the attachment), in order
  QStringList messages;         // the title and text of each message box (Read)
  struct Box {
    QString details;      // the Details
    QStringList buttons;  // the buttons' texts, in the box's order
  };
  std::vector<Box> boxes;       // each message box, as messages
  QStringList pressInBox;       // the buttons to press in the message boxes, in turn; none left: Close
  std::function<void()> whileBoxIsUp;  // runs before a message box's button is pressed
  QStringList preferencesFocus;        // the focused field of each preferences dialog (then cancelled)
  QStringList composeProblems;  // what a compose dialog said of its address (it was cancelled then)
  QStringList progress;         // the label of each progress box

  bool paste = false;           // answers go in through the clipboard and Ctrl+V, else typed
  bool cancelProgress = false;  // a progress box's Cancel is pressed
  bool attachFilm = false;      // the compose dialog's "Attach the film" is ticked

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* compose = qobject_cast<ComposeDialog*>(modal)) {
      Compose(*compose);
    } else if (auto* box = qobject_cast<QInputDialog*>(modal)) {
      dialogs.push_back({box->windowTitle(), box->labelText(), box->textEchoMode()});
      const std::optional<QString> answer = Next();
      auto* field = box->findChild<QLineEdit*>();
      if (!answer) {
        box->reject();
      } else {
        paste ? Paste(field, *answer) : Type(field, *answer);
        QTest::keyClick(field, Qt::Key_Return);
      }
    } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
      messages << Read(*message);
      Box box{message->detailedText(), {}};
      for (QAbstractButton* button : message->buttons()) box.buttons << button->text();
      boxes.push_back(box);
      if (whileBoxIsUp) whileBoxIsUp();
      const QString press = pressInBox.isEmpty() ? QString() : pressInBox.takeFirst();
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : message->buttons()) {
        if (QString(button->text()).remove('&') == QString(press).remove('&')) chosen = button;
      }
      chosen != nullptr ? chosen->click() : Dismiss(*message);
    } else if (modal->inherits("lumigram::PreferencesDialog")) {
      // The field that has the focus once the dialog is active (the offscreen
      // platform may not make it so).
      const QWidget* focus = modal->focusWidget();
      preferencesFocus << (focus != nullptr && focus->isVisible() ? focus->objectName() : QString());
      qobject_cast<QDialog*>(modal)->reject();
    } else if (auto* bar = qobject_cast<QProgressDialog*>(modal); bar && bar != lastProgress_) {
      lastProgress_ = bar;
      progress << bar->labelText();
      if (cancelProgress) QTest::mouseClick(bar->findChild<QPushButton*>(), Qt::LeftButton);
    }
  }

  std::optional<QString> Next() {
    if (answers_.empty()) return std::nullopt;
    std::optional<QString> answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  void Compose(ComposeDialog& compose) {
    dialogs.push_back({compose.windowTitle(), compose.findChild<QLabel*>("Attachment")->text(), QLineEdit::Normal});
    const std::optional<QString> to = Next();
    const std::optional<QString> message = Next();
    if (!to) {
      compose.reject();
      return;
    }
    auto* field = compose.findChild<QLineEdit*>("To");
    paste ? Paste(field, *to) : Type(field, *to);
    compose.findChild<QPlainTextEdit*>("Message")->setPlainText(message.value_or(QString()));
    compose.findChild<QCheckBox*>("AttachFilm")->setChecked(attachFilm);
    compose.accept();
    if (compose.isVisible()) {
      composeProblems << compose.findChild<QLabel*>("AddressProblem")->text();
      compose.reject();
    }
  }

  // One key press per character, carrying its text (a pair of surrogates is
  // one character), as a keyboard or an input method sends them.
  static void Type(QLineEdit* field, const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
      const qsizetype length = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(k, length));
      QApplication::sendEvent(field, &key);
      k += length - 1;
    }
  }

  static void Paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

  std::deque<std::optional<QString>> answers_;
  QPointer<QProgressDialog> lastProgress_;
  QTimer poll_;
};

}  // namespace lumigram::testing
