// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_card.h"

#include <cstdio>

#include "card/card.h"
#include "card/pipeline.h"
#include "cli/command_line_runtime.h"
#include "cli/exit_status.h"
#include "output/save_card.h"
#include "palette/personal_seed.h"
#include "platform/image_file.h"
#include "platform/text_renderer_qt.h"

namespace lumigram {

namespace {

void WriteLayers(const Card& card, const std::filesystem::path& dir) {
  const Canvas* canvases[] = {&card.Picture1, &card.Picture2, &card.Picture3,
                              &card.Picture4, &card.Picture5, &card.Picture6};
  for (int k = 0; k < 6; ++k) {
    SavePicture(canvases[k]->Image(), dir / ("Picture" + std::to_string(k + 1) + ".bmp"));
  }
}

}  // namespace

int PrintSeed(const SingleCardOptions& options) {
  std::printf("%lld\n", static_cast<long long>(PersonalSeed(options.friendName + options.ownName)));
  return kExitOk;
}

int RunSingleCard(const SingleCardOptions& options) {
  CommandLineRuntime runtime(options.friendName, options.ownName);
  QtTextRenderer text;
  Card card(runtime, &text, options.folder);
  try {
    StartUp(card);
    NewCard(card);
    if (!options.output.empty()) {
      WriteImageFile(card.Picture6.Image(), options.output);
    } else {
      SaveCard(card);
    }
    if (!options.layers.empty()) WriteLayers(card, options.layers);
  } catch (const FileError& error) {
    return ReportFailure(kExitFileError, "cannot write or read " + error.file().string() + ": " + error.reason());
  }
  return kExitOk;
}

}  // namespace lumigram
