// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "card/card.h"
#include "painting/pipeline.h"
#include "cli/batch_file.h"
#include "cli/batch_progress.h"
#include "cli/command_line_runtime.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/safe_file_name.h"
#include "cli/strip_folder.h"
#include "film/card_film.h"
#include "film/film_format.h"
#include "platform/canvas/remembered_text.h"
#include "platform/files/folders.h"
#include "platform/heap.h"
#include "platform/qt/image_file.h"
#include "platform/qt/text_renderer_qt.h"

namespace lumigram {

namespace {

constexpr int kMinNumberDigits = 3;
constexpr auto kProgressTick = std::chrono::milliseconds(100);

// What the workers share with the thread that reports.
struct Shared {
  Shared(BatchFile& batchFile, Shard shard) : file(batchFile), lines(shard) {}
  BatchFile& file;
  ShardLines lines;    // which of the file's lines are this run's
  std::mutex reading;  // the file is read by one worker at a time
  std::mutex mutex;    // the rest
  std::condition_variable changed;
  int done = 0, written = 0, skipped = 0;
  int working = 0;  // workers not yet finished
  std::deque<std::string> failures;  // "LINE: reason", not yet reported

  std::optional<BatchLine> NextLine() {
    const std::lock_guard lock(reading);
    std::optional<BatchLine> line;
    while ((line = file.Next(InterruptFlag())) && !lines.TakesNext()) {
    }
    return line;
  }
};

// What became of a line.
struct LineOutcome {
  enum { kWritten, kSkipped, kFailed } what = kWritten;
  std::string problem;  // kFailed: why
};

LineOutcome Failed(std::string problem) { return {LineOutcome::kFailed, std::move(problem)}; }

// Paints the line's card and writes it to file: the card, or its film when
// file is one.
void WriteLine(const BatchLine& line, const TextRenderer& text, const std::filesystem::path& stripFolder,
               const std::filesystem::path& file, const BatchOptions& options, bool sideBySide) {
  if (FilmFormatOf(file)) {
    FilmRequest film;
    film.friendName = line.friendName;
    film.ownName = line.ownName;
    film.greeting = options.greeting;
    film.file = file;
    film.seconds = options.filmSeconds;
    film.threads = sideBySide ? 1 : 0;
    film.scale = options.scale;
    MakeCardFilm(film, &text);
    return;
  }
  CommandLineRuntime runtime(line.friendName, line.ownName);
  auto card = std::make_unique<Card>(runtime, &text, stripFolder);
  if (sideBySide) card->threads = 1;
  card->bands = true;  // nobody watches it painted
  card->greetingChoice = options.greeting;
  StartUp(*card);
  SetCardScale(*card, options.scale);
  NewCard(*card);
  WriteImageFile(ScaledCard(*card), file);
}

// Paints the line's card and writes it to `file`; a card file already there
// is skipped unless `force`. sideBySide: other cards are painted at the same
// time, each on a core of its own, so the card's pattern layer stays on this
// thread.
LineOutcome PaintLine(const BatchLine& line, const TextRenderer& text, const std::filesystem::path& stripFolder,
                      const std::filesystem::path& file, const BatchOptions& options, bool sideBySide) {
  std::error_code error;
  const std::filesystem::file_status there = std::filesystem::symlink_status(file, error);
  if (!options.force && std::filesystem::is_regular_file(there)) return {LineOutcome::kSkipped, {}};
  if (!options.force && std::filesystem::exists(there)) {
    return Failed(QCoreApplication::translate("Batch", "%1 is in the way and is no card file; move it away, or --force "
                                                       "replaces it")
                      .arg(QString::fromStdString(file.string()))
                      .toStdString());
  }
  try {
    WriteLine(line, text, stripFolder, file, options, sideBySide);
  } catch (const FileError& failure) {
    return Failed(FileProblem(failure));
  } catch (const std::exception& failure) {
    return Failed(failure.what());
  }
  return {};
}

void Work(Shared& shared, const BatchOptions& options, int digits, bool sideBySide) {
  // Text drawing through Qt is safe on several threads, each painting its own
  // images; the renderer keeps no state, one per worker all the same. The
  // lines the worker's cards share are drawn once.
  const QtTextRenderer drawer;
  const RememberingTextRenderer text(drawer);
  // Every card writes and reads back its palette strip: one folder per worker.
  const StripFolder stripFolder;
  for (;;) {
    if (Interrupted()) break;
    const std::optional<BatchLine> line = shared.NextLine();
    if (!line) break;
    LineOutcome outcome = Failed(line->problem);
    if (line->problem.empty()) {
      const std::filesystem::path file =
          options.folder / CardFileName(line->number, digits, line->friendName, options.format);
      outcome = stripFolder.Problem().empty()
                    ? PaintLine(*line, text, stripFolder.Path(), file, options, sideBySide)
                    : Failed(stripFolder.Problem());
    }
    const std::lock_guard lock(shared.mutex);
    if (line->problem.empty()) ++shared.done;
    switch (outcome.what) {
      case LineOutcome::kWritten:
        ++shared.written;
        break;
      case LineOutcome::kSkipped:
        ++shared.skipped;
        break;
      case LineOutcome::kFailed:
        shared.failures.push_back(std::to_string(line->number) + ": " + outcome.problem);
        break;
    }
    shared.changed.notify_one();
  }
  const std::lock_guard lock(shared.mutex);
  --shared.working;
  shared.changed.notify_one();
}

// The cards a batch file asks for, counted in a first pass over it.
struct Count {
  int lastLine = 0;  // the number of the last line that asks for a card, in the whole file
  int cards = 0;     // the shard's lines that can make one
};

Count CountCards(BatchFile& file, Shard shard) {
  Count count;
  ShardLines lines(shard);
  while (const std::optional<BatchLine> line = file.Next()) {
    count.lastLine = line->number;
    if (lines.TakesNext() && line->problem.empty()) ++count.cards;
  }
  file.Rewind();
  return count;
}

int NumberDigits(int lastLine) {
  return std::max(kMinNumberDigits, static_cast<int>(std::to_string(lastLine).size()));
}

// Reports the workers' failures (each line's after where) and their progress
// until all have finished; returns the number of failures.
int ReportUntilDone(Shared& shared, BatchProgress& progress, const std::string& where) {
  int failed = 0;
  std::unique_lock lock(shared.mutex);
  for (;;) {
    while (!shared.failures.empty()) {
      progress.Message(where + shared.failures.front());
      shared.failures.pop_front();
      ++failed;
    }
    progress.Update(shared.done);
    if (shared.working == 0) return failed;
    shared.changed.wait_for(lock, kProgressTick);
  }
}

}  // namespace

int CardNumberDigits(int lastLine) { return NumberDigits(lastLine); }

std::filesystem::path CardFilePath(const BatchOptions& options, const BatchLine& line, int digits) {
  return options.folder / CardFileName(line.number, digits, line.friendName, options.format);
}

std::string PaintCardFile(const BatchLine& line, const BatchOptions& options, const std::filesystem::path& file) {
  const QtTextRenderer text;
  const StripFolder stripFolder;
  if (!stripFolder.Problem().empty()) return stripFolder.Problem();
  BatchOptions replacing = options;
  replacing.force = true;
  return PaintLine(line, text, stripFolder.Path(), file, replacing, false).problem;
}

std::string PrepareCardFolder(const std::filesystem::path& folder) {
  RemoveAbandonedStripFolders();
  std::error_code error;
  std::filesystem::create_directory(folder, error);
  QString reason;
  const int made = error.value();
  if (std::filesystem::is_directory(folder, error)) {
    if (::access(folder.c_str(), W_OK) != 0) {
      const QString why = QString::fromLocal8Bit(std::strerror(errno));
      reason = errno == EROFS ? QCoreApplication::translate("Batch", "it is on a read-only file system")
                              : QCoreApplication::translate("Batch", "it is not writable (%1)").arg(why);
    }
  } else if (std::filesystem::exists(std::filesystem::symlink_status(folder, error))) {
    reason = QCoreApplication::translate("Batch", "it is a file, not a folder");
  } else if (made == EROFS) {
    reason = QCoreApplication::translate("Batch", "it cannot be made, as the file system is read-only");
  } else if (made == ENOENT) {
    reason = QCoreApplication::translate("Batch", "it cannot be made, as the folder above it does not exist");
  } else {
    reason = QCoreApplication::translate("Batch", "it cannot be made (%1)")
                 .arg(QString::fromLocal8Bit(std::strerror(made)));
  }
  if (reason.isEmpty()) return {};
  return QCoreApplication::translate("Batch", "cannot write the cards into %1: %2; give another with --out")
      .arg(QString::fromStdString(folder.string()), reason)
      .toStdString();
}

std::string BatchFileUnreadable(const FileError& failure) {
  return QCoreApplication::translate("Batch", "cannot read the batch file %1: %2")
      .arg(QString::fromStdString(failure.file().string()), QString::fromStdString(failure.reason()))
      .toStdString();
}

bool IsBatchFormat(const std::string& format) {
  return format == "png" || format == "bmp" || FilmFormatNamed(format).has_value();
}

int RunBatch(const BatchOptions& options, std::FILE* err, bool terminal) {
  // From the start: a FIFO is waited on for its writer, which Ctrl-C ends.
  const InterruptGuard guard;
  // Each worker's next card reuses the memory its last one freed.
  KeepFreedMemoryForTheNextCard();
  std::optional<BatchFile> file;
  try {
    file.emplace(options.file, options.ownName);
  } catch (const FileError& failure) {
    std::fprintf(err, "lumigram-card: %s\n", BatchFileUnreadable(failure).c_str());
    return kExitFileError;
  }
  if (const std::string problem = PrepareCardFolder(options.folder); !problem.empty()) {
    std::fprintf(err, "lumigram-card: %s\n", problem.c_str());
    return kExitFileError;
  }

  // A file that can be read twice is counted first, for the numbers' width
  // and the progress bar; a pipe is read once, its numbers of three digits
  // or more and its total unknown.
  const Count count = file->Rereadable() ? CountCards(*file, options.shard) : Count{0, kUnknownTotal};
  const int digits = NumberDigits(count.lastLine);
  const int total = count.cards;
  const int most = total == kUnknownTotal ? std::numeric_limits<int>::max() : std::max(1, total);
  const int jobs = std::clamp(options.jobs > 0 ? options.jobs : QThread::idealThreadCount(), 1, most);
  Shared shared(*file, options.shard);
  shared.working = jobs;
  BatchProgress progress(err, terminal, total);
  std::vector<std::thread> workers;
  for (int k = 0; k < jobs; ++k) workers.emplace_back(Work, std::ref(shared), std::cref(options), digits, jobs > 1);
  const int failed = ReportUntilDone(shared, progress, "lumigram-card: " + options.file.string() + ":");
  for (std::thread& worker : workers) worker.join();
  progress.Finish(shared.written, shared.skipped, failed, DisplayName(options.folder));
  if (Interrupted()) {
    const QString done =
        total == kUnknownTotal
            ? QCoreApplication::translate("Batch", "interrupted after %n card(s)", nullptr, shared.done)
            : QCoreApplication::translate("Batch", "interrupted after %n of %1 cards", nullptr, shared.done).arg(total);
    const QString rest = QCoreApplication::translate(
        "Batch", "%1; the cards written are whole. Run the batch again to paint the rest: cards already there are "
                 "skipped unless --force is given.");
    std::fprintf(err, "lumigram-card: %s\n", qPrintable(rest.arg(done)));
    return kExitInterrupted;
  }
  if (!file->error().empty()) {
    const QString unended = QCoreApplication::translate("Batch", "the batch file %1 could not be read to its end: %2")
                                .arg(QString::fromStdString(options.file.string()), QString::fromStdString(file->error()));
    std::fprintf(err, "lumigram-card: %s\n", qPrintable(unended));
    return kExitFileError;
  }
  return failed > 0 ? kExitFileError : kExitOk;
}

}  // namespace lumigram
