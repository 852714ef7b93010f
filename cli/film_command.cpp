// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/film_command.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "cli/exit_status.h"
#include "output/film_words.h"
#include "film/card_film.h"
#include "film/film_encoder.h"
#include "film/film_format.h"
#include "platform/qt/image_file.h"
#include "platform/files/picture_files.h"
#include "platform/qt/text_renderer_qt.h"
#include "platform/whole_number.h"

namespace lumigram {

namespace {

// Makes one card's film and reports on the stream it is given. RunFilmCommand turns away an
// unsupported film name first, then copies the command into a FilmRequest whose progress callback
// redraws a FilmBar; MakeCardFilm returns the card, which is written as an image only when a path
// for it was given. File and encoder errors arrive as exceptions and become exit statuses. The bar
// lives inside the try block, so it is erased before an error message or the closing WroteLine is
// printed.
constexpr int kBarWidth = 24;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

// "[##########..............]  41% of FILE", redrawn in place.
class FilmBar {
 public:
  FilmBar(std::FILE* out, bool terminal, std::string film) : out_(out), terminal_(terminal), film_(std::move(film)) {}
  ~FilmBar() {
    // Clears the bar's line so that the next message starts at the left edge. Without a drawn bar
    // nothing is sent, which keeps escape codes out of a redirected stream.
    if (drawn_) std::fprintf(out_, "\r\033[K");
  }

  bool Show(double done) {
    const auto now = std::chrono::steady_clock::now();
    // Limits redraws to one per 100 ms, but lets done >= 1 through at once so that the bar can end
    // full.
    if (!terminal_ || (now - last_ < kRedrawEvery && done < 1)) return true;
    last_ = now;
    // Expects done in 0..1, as neither repeat count may be negative: 0.5 gives 12 of the 24 cells
    // and 50%. The casts cut off, so the full bar shows only at 1.
    const int filled = static_cast<int>(done * kBarWidth);
    const QString share = QCoreApplication::translate("FilmCommand", "%1% of %2")
                              .arg(static_cast<int>(done * 100), 3)
                              .arg(QString::fromStdString(film_));
    std::fprintf(out_, "\r[%s%s] %s\033[K", std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '.').c_str(), qPrintable(share));
    std::fflush(out_);
    drawn_ = true;
    return true;
  }

 private:
  std::FILE* out_;
  bool terminal_;
  std::string film_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point last_{};
};

int Failed(std::FILE* err, int status, const std::string& message) {
  std::fprintf(err, "lumigram-card: %s\n", message.c_str());
  return status;
}

}  // namespace

std::optional<double> FilmSecondsFrom(const std::string& text) {
  const std::optional<long long> seconds = WholeNumber(text, static_cast<long long>(kMinFilmSeconds),
                                                       static_cast<long long>(kMaxFilmSeconds));
  if (!seconds) return std::nullopt;
  return static_cast<double>(*seconds);
}

int RunFilmCommand(const FilmCommand& command, std::FILE* err, bool terminal) {
  // Tested before anything is painted, so a wrong film name costs no work and counts as bad usage,
  // not as a file error.
  if (!FilmFormatOf(command.film)) {
    return Failed(err, kExitUsage,
                  QCoreApplication::translate("CommandLine", "cannot write the film %1: %2")
                      .arg(QString::fromStdString(command.film.string()),
                           FilmFormatsHint())
                      .toStdString());
  }
  const QtTextRenderer text;
  try {
    FilmBar bar(err, terminal, command.film.string());
    FilmRequest request;
    request.friendName = command.friendName;
    request.ownName = command.ownName;
    request.greeting = command.greeting;
    request.file = command.film;
    request.seconds = command.seconds;
    request.scale = command.scale;
    // Holds bar by reference: bar is declared before request and so outlives it.
    request.progress = [&bar](double done) { return bar.Show(done); };
    const Raster card = MakeCardFilm(request, &text);
    if (!command.card.empty()) WriteImageFile(card, command.card);
  } catch (const FileError& error) {
    return Failed(err, kExitFileError, FileProblem(error));
  } catch (const FilmError& error) {
    return Failed(err, kExitFileError,
                  QCoreApplication::translate("CommandLine", "cannot make the film %1: %2")
                      .arg(QString::fromStdString(command.film.string()), QString::fromStdString(error.what()))
                      .toStdString());
  }
  if (!command.quiet) std::fprintf(err, "%s\n", WroteLine(command.film, command.seconds).c_str());
  return 0;
}

std::string WroteLine(const std::filesystem::path& film, double seconds) {
  std::error_code error;
  const double bytes = static_cast<double>(std::filesystem::file_size(film, error));
  char size[32];
  if (error) {
    size[0] = '\0';
  } else if (bytes >= 1e6) {
    std::snprintf(size, sizeof size, "%.1f MB, ", bytes / 1e6);
  } else {
    // Never shows 0 kB: 300 bytes are raised to 1 kB, while 1500000 bytes took the branch above as
    // 1.5 MB.
    std::snprintf(size, sizeof size, "%.0f kB, ", std::max(1.0, bytes / 1e3));
  }
  char length[32];
  std::snprintf(length, sizeof length, "%g s", seconds);
  return QCoreApplication::translate("FilmCommand", "Wrote %1 (%2)")
      .arg(QString::fromStdString(film.string()), QString::fromUtf8(size) + QString::fromUtf8(length))
      .toStdString();
}

}  // namespace lumigram
