// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/card_names.h"

#include <QStringDecoder>

namespace lumigram {

bool IsUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

}  // namespace lumigram
