// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include "card/card.h"
#include "output/output_error.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

// Replaces what is on the clipboard with the scaled card and then reads it back to see whether it
// arrived. The old content is gone even when the new picture is refused.
void CopyCardToClipboard(const Card& card) {
#ifndef QT_NO_CLIPBOARD
  // The cast gives null both with no application object and with a plain QCoreApplication;
  // QClipboard needs the GUI one.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    throw OutputError(
        QCoreApplication::translate("Clipboard", "there is no desktop clipboard to put the card on.").toStdString());
  }
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setImage(ToQImage(ScaledCard(card)));
  // setImage returns nothing, so reading the picture back is the one sign of failure here.
  if (clipboard->image().isNull()) {
    throw OutputError(
        QCoreApplication::translate("Clipboard", "the desktop's clipboard did not take the picture.").toStdString(),
        {.retry = true});
  }
#else
  (void)card;
  throw OutputError(QCoreApplication::translate(
                        "Clipboard", "this build of Lumigram has no clipboard support. Save the card to a file instead.")
                        .toStdString());
#endif
}

}  // namespace lumigram
