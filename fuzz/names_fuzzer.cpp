// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as the two names typed at the prompts, and the
// stages of the card that the names reach. Input: the friend's name, a 0xFF
// byte, the user's own name (0xFF never occurs in UTF-8; without it all is the
// friend's name). Covers the seed of any characters, the 100-character rule
// (too long: the prompts come again and are cancelled), the palette strip and
// its file, and text drawing of any characters, valid UTF-8 or not: the card
// is painted up to its first dab, then the greeting is written. The layers in
// between read nothing but the random source; a whole card under the
// sanitizers takes over a second, which would leave a short run a few dozen
// inputs (scripts/sanitize-and-fuzz.sh paints whole cards).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "card/card.h"
#include "painting/pipeline.h"
#include "fuzz/fuzz_support.h"
#include "layers/greeting.h"
#include "palette/personal_seed.h"
#include "platform/qt/text_renderer_qt.h"

using namespace lumigram;

namespace {

// The strip's 150 yields come first; the next is the first dab's.
constexpr int kFirstDab = 151;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::StartQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\xff');
  const std::string friendName(bytes.substr(0, split));
  const std::string ownName(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));

  fuzzing::AnsweringRuntime runtime(friendName, ownName);
  runtime.stopAt = kFirstDab;
  static const QtTextRenderer text;
  Card card(runtime, &text, fuzzing::StartQt());
  StartUp(card);
  try {
    NewCard(card);
    __builtin_trap();  // the card went past its first dab
  } catch (const fuzzing::AnsweringRuntime::Stop&) {
  }
  WriteGreeting(card);

  // The names kept are those typed, or two empty ones after a Cancel; the
  // joined names never exceed the limit.
  const bool tooLong = CodePoints(friendName + ownName).size() > kMaxJoinedNames;
  if (card.t4 != (tooLong ? "" : friendName) || card.t5 != (tooLong ? "" : ownName)) __builtin_trap();
  return 0;
}
