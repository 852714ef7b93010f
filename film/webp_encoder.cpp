// SPDX-License-Identifier: GPL-3.0-or-later
#include "film/webp_encoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

// Lossless: each frame exactly the card as painted, the finished card too
// (lossy WebP keeps colour at half resolution, which blurs the rings' fine
// colours to about 27 dB). With method 0 a 10-second film takes 1.6 s and
// 2.4 MB; method 1 makes it 1.6 MB but takes four times as long.
constexpr float kEffort = 25;  // 0 fastest .. 100 smallest
constexpr int kMethod = 0;     // 0 fastest .. 6 smallest

class WebpEncoder : public FilmEncoder {
 public:
  WebpEncoder(const std::filesystem::path& file, const FilmShape& shape) : file_(file), shape_(shape) {
    WebPAnimEncoderOptions options;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config_) || !WebPPictureInit(&picture_)) {
      throw FilmError("libwebp is not the version Lumigram was built with");
    }
    options.anim_params.loop_count = 0;  // for ever
    config_.lossless = 1;
    config_.quality = kEffort;
    config_.method = kMethod;
    config_.thread_level = 1;
    encoder_ = WebPAnimEncoderNew(shape.width, shape.height, &options);
    if (encoder_ == nullptr) throw FilmError("libwebp could not set up the animation encoder");
    picture_.width = shape.width;
    picture_.height = shape.height;
    picture_.use_argb = 1;
  }

  ~WebpEncoder() override {
    WebPPictureFree(&picture_);
    WebPAnimEncoderDelete(encoder_);
  }

  void Add(const Raster& frame) override {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.pixels.data());
    if (!WebPPictureImportRGBX(&picture_, bytes, frame.width * 4)) throw FilmError("out of memory for a WebP frame");
    if (!WebPAnimEncoderAdd(encoder_, &picture_, Timestamp(frames_++), &config_)) {
      throw FilmError(std::string("libwebp could not encode a frame: ") + WebPAnimEncoderGetError(encoder_));
    }
  }

  void Finish() override {
    if (!WebPAnimEncoderAdd(encoder_, nullptr, Timestamp(frames_), nullptr)) {
      throw FilmError(std::string("libwebp could not end the film: ") + WebPAnimEncoderGetError(encoder_));
    }
    WebPData film;
    WebPDataInit(&film);
    if (!WebPAnimEncoderAssemble(encoder_, &film)) {
      throw FilmError(std::string("libwebp could not assemble the film: ") + WebPAnimEncoderGetError(encoder_));
    }
    std::FILE* out = std::fopen(file_.c_str(), "wb");
    const bool written = out != nullptr && std::fwrite(film.bytes, 1, film.size, out) == film.size;
    const int reason = errno;
    const bool closed = out != nullptr && std::fclose(out) == 0;
    WebPDataClear(&film);
    if (!written || !closed) throw FileError(file_, std::strerror(reason));
  }

 private:
  // Milliseconds from the start at which frame n shows.
  int Timestamp(int n) const { return static_cast<int>(std::lround(n * 1000.0 / shape_.fps)); }

  std::filesystem::path file_;
  FilmShape shape_;
  WebPConfig config_;
  WebPPicture picture_;
  WebPAnimEncoder* encoder_ = nullptr;
  int frames_ = 0;
};

}  // namespace

std::unique_ptr<FilmEncoder> OpenWebpEncoder(const std::filesystem::path& file, const FilmShape& shape) {
  return std::make_unique<WebpEncoder>(file, shape);
}

}  // namespace lumigram
