// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as the palette strip file, written over it by
// "another program" between its save and the base layer's reload (when "I'm
// working ..." is printed, right after the save). The card goes on with the
// strip it wrote itself, whatever the file now holds; and the same bytes read
// as a picture file give a picture or a FileError, nothing else. The card
// stops after the first few dabs, which sample the reloaded strip as all 300 do.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "card/card.h"
#include "fuzz/fuzz_support.h"
#include "layers/base_layer.h"
#include "palette/palette_strip.h"
#include "platform/qt/image_file.h"

using namespace lumigram;

namespace {

constexpr int kStripYields = 150;  // the strip's 150 blobs, then one per dab
constexpr int kDabsPainted = 3;

// Replaces the strip file by the input when the notice is printed on Picture6,
// and keeps the strip as it was then.
class ReplaceStripAtNotice : public CanvasObserver {
 public:
  ReplaceStripAtNotice(const Card& card, const std::uint8_t* data, std::size_t size)
      : card_(card), data_(data), size_(size) {}
  void Observe(const Canvas&, const CanvasCall& call) override {
    if (call.op != CanvasCall::Op::Print) return;
    written = card_.Picture4.Image();
    std::ofstream out(StripFilePath(card_), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data_), static_cast<std::streamsize>(size_));
  }
  Raster written;

 private:
  const Card& card_;
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::StartQt();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::AnsweringRuntime runtime("Mary", "John");
  runtime.stopAt = kStripYields + kDabsPainted + 1;
  Card card(runtime, nullptr, fuzzing::StartQt());
  StartUp(card);
  ReplaceStripAtNotice replace(card, data, size);
  card.Picture6.SetObserver(&replace);
  try {
    PaintBaseLayer(card);
    __builtin_trap();  // the dabs go on past the stop
  } catch (const fuzzing::AnsweringRuntime::Stop&) {
    if (runtime.yields != runtime.stopAt || card.Picture4.Image() != replace.written) __builtin_trap();
  }
  try {
    LoadPicture(StripFilePath(card));
  } catch (const FileError& error) {
    if (error.file() != StripFilePath(card)) __builtin_trap();
  }
  return 0;
}
