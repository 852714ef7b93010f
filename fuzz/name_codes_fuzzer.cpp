// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as the two names joined, through the
// name-to-codes step that seeds the card. The codes of a name have the
// name's length: one per character, as Qt counts the characters of valid
// UTF-8, and one per character or stray byte otherwise; every code is a
// Windows-1252 byte, ASCII its own code; the seed is the one its formula
// gives from those codes.
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "palette/personal_seed.h"

using namespace lumigram;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view joined(reinterpret_cast<const char*>(data), size);
  const std::vector<std::int16_t> codes = NameCodes(joined);

  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString decoded = decoder(QByteArrayView(joined.data(), static_cast<qsizetype>(size)));
  if (!decoder.hasError() && codes.size() != static_cast<std::size_t>(decoded.toUcs4().size())) __builtin_trap();
  std::size_t leads = 0;  // bytes that are no continuation byte: each starts a character
  for (const char c : joined) leads += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (codes.size() < leads || codes.size() > size) __builtin_trap();

  std::int64_t sum = 0;
  const auto n = static_cast<std::int64_t>(codes.size());
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (codes[k] < 0 || codes[k] > 255) __builtin_trap();
    sum += codes[k] + n;
  }
  for (std::size_t k = 0, c = 0; k < size && c < codes.size(); ++c) {  // ASCII keeps its code
    const auto b = static_cast<unsigned char>(joined[k]);
    if (b >= 0x80) break;
    if (codes[c] != b) __builtin_trap();
    ++k;
  }
  if (PersonalSeed(joined) != 4396645 + n * sum) __builtin_trap();
  return 0;
}
