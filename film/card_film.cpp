// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/card_film.h"

#include <cmath>
#include <memory>

#include "card/card.h"
#include "card/card_scale.h"
#include "painting/paint_schedule.h"
#include "painting/pipeline.h"
#include "painting/watched_picture.h"
#include "film/film_encoder.h"
#include "film/film_file.h"
#include "film/frame_pipe.h"
#include "platform/clock.h"
#include "platform/given_names_runtime.h"
#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

// The card's runtime while it is filmed: answers the prompts with the names,
// keeps the palette strip in memory and, at every yield, sends the frames
// whose time the painting has reached.
class FilmRecorder : public GivenNamesRuntime {
 public:
  FilmRecorder(const FilmRequest& request, FramePipe& pipe)
      : GivenNamesRuntime(request.friendName, request.ownName),
        request_(request),
        pipe_(pipe),
        schedule_(request.seconds - kFilmHoldSeconds),
        frames_(FilmFrames(request.seconds)) {}

  void Record(const Card& card) {
    card_ = &card;
    schedule_.Restart();
  }

  void Yield() override { SendUntil(schedule_.AtYield(*card_) * kFilmFps); }

  // The picture is painted but for its text: the finished tree to the
  // timeline's end.
  void PictureFinished() { SendUntil(schedule_.AtPictureFinished() * kFilmFps); }

  // The rest of the film: the finished card.
  void Finish() { SendUntil(frames_); }

  DateTime Now() override { return LocalNow(); }
  PictureFiles& Files() override { return files_; }

 private:
  // The frames before the moment `end` (in frames, maybe fractional), which
  // show the picture as it is: a picture is seen until its yield's moment.
  void SendUntil(double end) {
    constexpr double kRounding = 1e-6;  // a moment computed as k frames is frame k's: not before it
    while (sent_ < frames_ && sent_ < end - kRounding) {
      WatchedPicture(*card_, pipe_.Free());
      pipe_.Push();
      ++sent_;
      if (request_.progress && !request_.progress(static_cast<double>(sent_) / frames_)) throw FilmStopped{};
    }
  }

  const FilmRequest& request_;
  FramePipe& pipe_;
  PaintSchedule schedule_;
  const int frames_;
  const Card* card_ = nullptr;
  int sent_ = 0;
  MemoryPictureFiles files_;
};

}  // namespace

int FilmFrames(double seconds) { return static_cast<int>(std::lround(seconds * kFilmFps)); }

Raster MakeCardFilm(const FilmRequest& request, const TextRenderer* text) {
  if (!(request.seconds >= kMinFilmSeconds && request.seconds <= kMaxFilmSeconds)) {
    throw FilmError("a film is 3 to 600 seconds long");
  }
  const std::optional<FilmFormat> format = FilmFormatOf(request.file);
  if (!format) throw FileError(request.file, std::string(kFilmFormatsHint));
  FilmFile file(request.file);
  const int k = request.scale;
  FramePipe pipe(OpenFilmEncoder(*format, file.temporary(), {kCardWidth * k, kCardHeight * k, kFilmFps, request.threads}));
  FilmRecorder recorder(request, pipe);
  auto card = std::make_unique<Card>(recorder, text, std::filesystem::path());
  card->threads = request.threads;
  card->greetingChoice = request.greeting;
  StartUp(*card);
  SetCardScale(*card, k);
  recorder.Record(*card);
  StampCard(*card, recorder.Now());
  PaintPicture(*card);
  recorder.PictureFinished();
  PaintGreeting(*card);
  recorder.Finish();
  pipe.Finish();
  file.Commit();
  return ScaledCard(*card);
}

}  // namespace lumigram
