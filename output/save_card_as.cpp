// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/save_card_as.h"

#include <string>

#include <QCoreApplication>
#include <QString>

#include "card/card.h"
#include "output/output_error.h"
#include "output/sharp_card.h"
#include "platform/qt/image_file.h"
#include "platform/files/image_format.h"

namespace lumigram {

// Writes the card to a file of the user's choice, once its extension is known to name a format
// that can be written. The list of endings is one translatable phrase, which the refusal puts into
// its own sentence.
QString ImageExtensionsWords() {
  return QCoreApplication::translate("SaveCardAs", ".png, .jpg (or .jpeg) or .bmp");
}

void SaveCardAs(const Card& card, const std::filesystem::path& file, int k) {
  if (!ImageFormatFor(file)) {
    throw OutputError(QCoreApplication::translate("SaveCardAs",
                                                  "the name %1 ends in no picture format Lumigram writes. Choose a "
                                                  "name ending in %2.")
                          .arg(QString::fromStdString(file.filename().string()), ImageExtensionsWords())
                          .toStdString());
  }
  // Scale 1 takes Picture6's pixels as they are; other scales go through CardAtScale.
  WriteImageFile(k == 1 ? card.Picture6.Image() : CardAtScale(card, k), file);
}

}  // namespace lumigram
