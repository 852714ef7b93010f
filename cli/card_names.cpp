#include "cli/card_names.h"

#include <QStringDecoder>

#include "palette/personal_seed.h"

namespace lumigram {

std::string NamesProblem(const std::string& friendName, const std::string& ownName) {
  if (CodePoints(friendName + ownName).size() <= kMaxJoinedNames) return {};
  return "the two names together are longer than " + std::to_string(kMaxJoinedNames) + " characters; shorten them";
}

bool IsUtf8(std::string_view text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

}  // namespace lumigram
