// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_names.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "palette/personal_seed.h"

namespace lumigram {

bool IsUtf8(std::string_view text) {
  // Stateless makes a sequence cut off at the end an error instead of leaving it pending for a
  // next call.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

std::string CardNamesProblem(std::string_view friendName, std::string_view ownName) {
  if (NamesFit(friendName, ownName)) return {};
  return QCoreApplication::translate("CardNames", "the two names together are longer than %1 characters; shorten them")
      .arg(kMaxJoinedNames)
      .toStdString();
}

std::string NotUtf8Problem() {
  return QCoreApplication::translate("CardNames", "not UTF-8 text; save the file as UTF-8").toStdString();
}

}  // namespace lumigram
