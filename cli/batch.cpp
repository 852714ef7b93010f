#include "cli/batch.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "card/card.h"
#include "card/pipeline.h"
#include "cli/batch_file.h"
#include "cli/batch_progress.h"
#include "cli/command_line_runtime.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/safe_file_name.h"
#include "cli/strip_folder.h"
#include "platform/folders.h"
#include "platform/image_file.h"
#include "platform/text_renderer_qt.h"

namespace lumigram {

namespace {

constexpr int kMinNumberDigits = 3;
constexpr auto kProgressTick = std::chrono::milliseconds(100);

// What the workers share with the thread that reports.
struct Shared {
  explicit Shared(const std::vector<BatchLine>& cardLines) : lines(cardLines) {}
  const std::vector<BatchLine>& lines;
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable changed;
  int done = 0, written = 0, skipped = 0;
  int working = 0;  // workers not yet finished
  std::deque<std::pair<int, std::string>> failures;  // line and reason, not yet reported
};

std::string FileProblem(const FileError& error) {
  return "cannot write or read " + error.file().string() + ": " + error.reason();
}

// What became of a line.
struct LineOutcome {
  enum { kWritten, kSkipped, kFailed } what = kWritten;
  std::string problem;  // kFailed: why
};

LineOutcome Failed(std::string problem) { return {LineOutcome::kFailed, std::move(problem)}; }

// Paints the line's card and writes it to `file`; a card file already there
// is skipped unless `force`. sideBySide: other cards are painted at the same
// time, each on a core of its own, so the card's pattern layer stays on this
// thread.
LineOutcome PaintLine(const BatchLine& line, const TextRenderer& text, const std::filesystem::path& stripFolder,
                      const std::filesystem::path& file, bool force, bool sideBySide) {
  std::error_code error;
  const std::filesystem::file_status there = std::filesystem::symlink_status(file, error);
  if (!force && std::filesystem::is_regular_file(there)) return {LineOutcome::kSkipped, {}};
  if (!force && std::filesystem::exists(there)) {
    return Failed(file.string() + " is in the way and is no card file; move it away, or --force replaces it");
  }
  try {
    CommandLineRuntime runtime(line.friendName, line.ownName);
    auto card = std::make_unique<Card>(runtime, &text, stripFolder);
    if (sideBySide) card->threads = 1;
    StartUp(*card);
    NewCard(*card);
    // A link in the folder is replaced by the card, never written through:
    // the card stays inside the folder whatever the link points at.
    if (std::filesystem::is_symlink(file, error)) std::filesystem::remove(file, error);
    WriteImageFile(card->Picture6.Image(), file);
  } catch (const FileError& failure) {
    return Failed(FileProblem(failure));
  } catch (const std::exception& failure) {
    return Failed(failure.what());
  }
  return {};
}

void Work(Shared& shared, const BatchOptions& options, int digits, bool sideBySide) {
  // Text drawing through Qt is safe on several threads, each painting its own
  // images; the renderer keeps no state, one per worker all the same.
  const QtTextRenderer text;
  // Every card writes and reads back its palette strip: one folder per worker.
  const StripFolder stripFolder;
  for (;;) {
    if (Interrupted()) break;
    const std::size_t k = shared.next++;
    if (k >= shared.lines.size()) break;
    const BatchLine& line = shared.lines[k];
    const std::filesystem::path file = CardFilePath(options, line, digits);
    const LineOutcome outcome = stripFolder.Problem().empty()
                                    ? PaintLine(line, text, stripFolder.Path(), file, options.force, sideBySide)
                                    : Failed(stripFolder.Problem());
    const std::lock_guard lock(shared.mutex);
    ++shared.done;
    switch (outcome.what) {
      case LineOutcome::kWritten:
        ++shared.written;
        break;
      case LineOutcome::kSkipped:
        ++shared.skipped;
        break;
      case LineOutcome::kFailed:
        shared.failures.emplace_back(line.number, outcome.problem);
        break;
    }
    shared.changed.notify_one();
  }
  const std::lock_guard lock(shared.mutex);
  --shared.working;
  shared.changed.notify_one();
}

}  // namespace

int CardNumberDigits(const std::vector<BatchLine>& lines) {
  const int last = lines.empty() ? 0 : lines.back().number;
  return std::max(kMinNumberDigits, static_cast<int>(std::to_string(last).size()));
}

std::filesystem::path CardFilePath(const BatchOptions& options, const BatchLine& line, int digits) {
  return options.folder / CardFileName(line.number, digits, line.friendName, options.format);
}

bool MakeCardFolder(const std::filesystem::path& folder, std::FILE* err) {
  MakeFolder(folder);
  if (std::filesystem::is_directory(folder)) return true;
  std::fprintf(err, "lumigram-card: cannot write the cards into %s: it is not a folder and cannot be made one; "
               "give another with --out\n", folder.c_str());
  return false;
}

PaintedCards PaintCards(const std::vector<BatchLine>& lines, int digits, const BatchOptions& options,
                        const std::string& where, std::FILE* err, bool terminal, int failedBefore) {
  const int total = static_cast<int>(lines.size());
  const int jobs = std::clamp(options.jobs > 0 ? options.jobs : QThread::idealThreadCount(), 1, std::max(1, total));
  Shared shared(lines);
  shared.working = jobs;
  BatchProgress progress(err, terminal, total);
  PaintedCards painted;
  std::vector<std::thread> workers;
  for (int k = 0; k < jobs; ++k) workers.emplace_back(Work, std::ref(shared), std::cref(options), digits, jobs > 1);
  {
    std::unique_lock lock(shared.mutex);
    for (;;) {
      while (!shared.failures.empty()) {
        const auto& [number, problem] = shared.failures.front();
        progress.Message(where + std::to_string(number) + ": " + problem);
        painted.failed.insert(number);
        shared.failures.pop_front();
      }
      progress.Update(shared.done);
      if (shared.working == 0) break;
      shared.changed.wait_for(lock, kProgressTick);
    }
  }
  for (std::thread& worker : workers) worker.join();
  painted.done = shared.done;
  painted.written = shared.written;
  painted.skipped = shared.skipped;
  progress.Finish(shared.written, shared.skipped, failedBefore + static_cast<int>(painted.failed.size()),
                  DisplayName(options.folder));
  return painted;
}

int RunBatch(const BatchOptions& options, std::FILE* err, bool terminal) {
  const std::string where = "lumigram-card: " + options.file.string() + ":";
  std::vector<BatchLine> lines;
  try {
    lines = ReadBatchFile(options.file, options.ownName);
  } catch (const FileError& failure) {
    std::fprintf(err, "lumigram-card: cannot read the batch file %s: %s\n", failure.file().c_str(),
                 failure.reason().c_str());
    return kExitFileError;
  }
  if (!MakeCardFolder(options.folder, err)) return kExitFileError;

  int failed = 0;
  std::vector<BatchLine> paintable;
  for (const BatchLine& line : lines) {
    if (line.problem.empty()) {
      paintable.push_back(line);
    } else {
      std::fprintf(err, "%s%d: %s\n", where.c_str(), line.number, line.problem.c_str());
      ++failed;
    }
  }

  const InterruptGuard guard;
  const PaintedCards painted = PaintCards(paintable, CardNumberDigits(lines), options, where, err, terminal, failed);
  failed += static_cast<int>(painted.failed.size());
  if (Interrupted()) {
    std::fprintf(err, "lumigram-card: interrupted after %d of %d cards; the cards written are whole. Run the "
                 "batch again to paint the rest: cards already there are skipped unless --force is given.\n",
                 painted.done, static_cast<int>(paintable.size()));
    return kExitInterrupted;
  }
  return failed > 0 ? kExitFileError : kExitOk;
}

}  // namespace lumigram
