// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/single_card.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

#include "card/card.h"
#include "painting/pipeline.h"
#include "cli/command_line_runtime.h"
#include "cli/exit_status.h"
#include "cli/strip_folder.h"
#include "layers/greeting.h"
#include "output/save_card.h"
#include "palette/palette_strip.h"
#include "palette/personal_seed.h"
#include "platform/files/atomic_file.h"
#include "platform/files/folders.h"
#include "platform/heap.h"
#include "platform/qt/card_pdf.h"
#include "platform/qt/image_file.h"
#include "platform/qt/text_renderer_ahead.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {

namespace {

// Far above the palette strip's 46 kB: what is read back of it.
constexpr std::size_t kMaxStripFileBytes = 1 << 20;

void WriteLayers(const Card& card, const std::filesystem::path& dir) {
  const Canvas* canvases[] = {&card.Picture1, &card.Picture2, &card.Picture3,
                              &card.Picture4, &card.Picture5, &card.Picture6};
  for (int k = 0; k < 6; ++k) {
    SavePicture(canvases[k]->Image(), dir / ("Picture" + std::to_string(k + 1) + ".bmp"));
  }
}

// Lets go of the canvases the card was painted from, all but the card itself,
// so that the card is encoded with their memory given back.
void LetGoOfWorkCanvases(Card& card) {
  for (Canvas* canvas : {&card.Picture1, &card.Picture2, &card.Picture3, &card.Picture4, &card.Picture5}) {
    *canvas = Canvas(0, 0);
  }
  if (card.scaled) {
    const int k = card.scaled->picture6.Scale();
    card.scaled->picture2 = ScaledCanvas(0, 0, k);
    card.scaled->picture5 = ScaledCanvas(0, 0, k);
  }
}

// The card as PNG on standard output; false when it could not be written
// whole (a closed pipe, a full disk).
bool WriteToStandardOutput(const Card& card) {
  const std::string bytes = EncodeImage(ScaledCard(card), ImageFormat::Png);
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
}

// Writes the painted card where the options ask; throws FileError. A card
// saved in the output folder puts its palette strip there too, once the card
// is written: a card that fails leaves the strip of the last one saved.
int WriteCard(Card& card, const SingleCardOptions& options) {
  if (options.output == kStandardOutputName) {
    if (!WriteToStandardOutput(card)) {
      return ReportFailure(kExitFileError,
                           QCoreApplication::translate(
                               "CommandLine", "cannot write the card to standard output; is the pipe closed?")
                               .toStdString());
    }
  } else if (IsPdfFile(options.output)) {
    WriteCardPdf(ScaledCard(card), CardPdfTitle(options.friendName, options.ownName), options.output);
  } else if (!options.output.empty()) {
    WriteImageFile(ScaledCard(card), options.output);
  } else {
    const std::filesystem::path strip = StripFilePath(card);
    card.folder = options.folder;
    const std::filesystem::path saved = SaveCard(card);  // the name actually used
    const std::optional<std::string> bytes = ReadRegularFile(strip, kMaxStripFileBytes);
    if (!bytes) {
      throw FileError(strip, QCoreApplication::translate("CommandLine", "the card's palette strip could not be read back")
                                 .toStdString());
    }
    WriteFileAtomically(StripFilePath(card), *bytes);
    if (!options.quiet) std::printf("%s\n", saved.string().c_str());
  }
  return kExitOk;
}

}  // namespace

int PrintSeed(const SingleCardOptions& options) {
  std::printf("%lld\n", static_cast<long long>(PersonalSeed(options.friendName + options.ownName)));
  return kExitOk;
}

int RunSingleCard(const SingleCardOptions& options, const std::function<std::shared_ptr<void>()>& startQt) {
  BackTheHeapWithLargePages();  // the card's canvases are made on this thread
  // The palette strip is painted into a folder of its own: a card for a
  // file leaves none beside it, a card saved in the output folder puts it
  // there once the card is written.
  RemoveAbandonedStripFolders();
  if (options.output.empty()) MakeFolder(options.folder);  // at start-up, as the window makes it
  const StripFolder stripFolder;
  if (!stripFolder.Problem().empty()) return ReportFailure(kExitFileError, stripFolder.Problem());
  CommandLineRuntime runtime(options.friendName, options.ownName);
  // The card's one reading of the clock, taken first so that its text can be
  // drawn through Qt on a thread of its own (Qt's start and the fonts
  // meanwhile) while the card paints, which needs no Qt until the text.
  const DateTime moment = runtime.Now();
  const QtTextRenderer qtText;
  const AheadTextRenderer text(
      qtText, CardTexts(options.friendName, GreetingFor(options.greeting, moment), options.ownName, options.scale),
      startQt);
  Card card(runtime, &text, stripFolder.Path());
  card.greetingChoice = options.greeting;
  card.bands = true;  // nobody watches it painted: all cores, in bands
  // One thread per core this process may run on (taskset), not per core of
  // the machine: more would only take turns.
  card.threads = 0;
  try {
    StartUp(card);
    SetCardScale(card, options.scale);
    StampCard(card, moment);
    PaintCard(card);
    if (options.layers.empty()) LetGoOfWorkCanvases(card);
    if (const int status = WriteCard(card, options); status != kExitOk) return status;
    if (!options.layers.empty()) WriteLayers(card, options.layers);
  } catch (const FileError& error) {
    return ReportFailure(kExitFileError, FileProblem(error));
  }
  return kExitOk;
}

}  // namespace lumigram
