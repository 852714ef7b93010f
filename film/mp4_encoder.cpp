// SPDX-License-Identifier: GPL-3.0-or-later
// H.264 in MP4 through libavformat and libavcodec (libx264), frames converted
// to yuv420p by libswscale. The index goes to the front of the file once the
// film is done (faststart), so that a browser plays it while it loads.
#include "film/mp4_encoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <string>

#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

// Good enough that the finished card comes out at well over 40 dB, quick
// enough for a 10-second film in about a second on a few cores.
constexpr char kPreset[] = "veryfast";
constexpr char kQuality[] = "18";  // x264's constant rate factor
constexpr int kKeyframeSeconds = 2;
// libx264's threads when it may take them all: beyond 4 an 800 x 600 film is
// made no faster, and each thread holds frames of its own (a 10-second film
// takes 137 MB at most with 4, 178 MB with 12).
constexpr int kThreads = 4;

// libav's own messages on the terminal mean nothing to a user; failures are
// reported with the reason the calls return.
void QuietLibav() {
  static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
  (void)quiet;
}

std::string AvReason(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

class Mp4Encoder : public FilmEncoder {
 public:
  Mp4Encoder(const std::filesystem::path& file, const FilmShape& shape) : file_(file), shape_(shape) {
    try {
      Open();
    } catch (...) {
      Release();
      throw;
    }
  }

  ~Mp4Encoder() override { Release(); }

  void Add(const Raster& picture) override {
    if (av_frame_make_writable(frame_) < 0) throw FilmError("libavcodec could not make a frame");
    const auto* pixels = reinterpret_cast<const std::uint8_t*>(picture.pixels.data());
    const int stride = picture.width * 4;  // R, G, B and an unused byte a pixel
    sws_scale(scale_, &pixels, &stride, 0, picture.height, frame_->data, frame_->linesize);
    frame_->pts = next_++;
    Send(frame_);
  }

  void Finish() override {
    Send(nullptr);
    if (const int code = av_write_trailer(format_); code < 0) throw FileError(file_, AvReason(code));
    if (const int code = avio_closep(&format_->pb); code < 0) throw FileError(file_, AvReason(code));
  }

 private:
  void Open() {
    QuietLibav();
    if (avformat_alloc_output_context2(&format_, nullptr, "mp4", file_.c_str()) < 0 || format_ == nullptr) {
      throw FilmError("the MP4 writer of libavformat is missing");
    }
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) throw FilmError("libavcodec has no H.264 encoder (libx264)");
    OpenCodec(codec);
    stream_ = avformat_new_stream(format_, nullptr);
    if (stream_ == nullptr) throw FilmError("libavformat could not add the video stream");
    avcodec_parameters_from_context(stream_->codecpar, codec_);
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    if (const int code = avio_open(&format_->pb, file_.c_str(), AVIO_FLAG_WRITE); code < 0) {
      throw FileError(file_, AvReason(code));
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int code = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (code < 0) throw FileError(file_, AvReason(code));
    OpenConversion();
  }

  void Release() {
    sws_freeContext(scale_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    if (format_ != nullptr) avio_closep(&format_->pb);
    avformat_free_context(format_);
    format_ = nullptr;
    scale_ = nullptr;
  }

  void OpenCodec(const AVCodec* codec) {
    codec_ = avcodec_alloc_context3(codec);
    if (codec_ == nullptr) throw FilmError("libavcodec could not set up the H.264 encoder");
    codec_->width = shape_.width;
    codec_->height = shape_.height;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    codec_->time_base = AVRational{1, shape_.fps};
    codec_->framerate = AVRational{shape_.fps, 1};
    codec_->gop_size = kKeyframeSeconds * shape_.fps;
    codec_->thread_count = shape_.threads > 0 ? shape_.threads : kThreads;
    // libswscale's RGB to YUV is BT.601 in the limited range: say so.
    codec_->color_range = AVCOL_RANGE_MPEG;
    codec_->colorspace = AVCOL_SPC_SMPTE170M;
    codec_->color_primaries = AVCOL_PRI_SMPTE170M;
    codec_->color_trc = AVCOL_TRC_SMPTE170M;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec_->priv_data, "preset", kPreset, 0);
    av_opt_set(codec_->priv_data, "crf", kQuality, 0);
    if (const int code = avcodec_open2(codec_, codec, nullptr); code < 0) {
      throw FilmError("the H.264 encoder could not be opened: " + AvReason(code));
    }
  }

  void OpenConversion() {
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (frame_ == nullptr || packet_ == nullptr) throw FilmError("out of memory for the film's frames");
    frame_->format = codec_->pix_fmt;
    frame_->width = shape_.width;
    frame_->height = shape_.height;
    if (av_frame_get_buffer(frame_, 0) < 0) throw FilmError("out of memory for the film's frames");
    scale_ = sws_getContext(shape_.width, shape_.height, AV_PIX_FMT_RGB0, shape_.width, shape_.height,
                            AV_PIX_FMT_YUV420P, SWS_BICUBIC | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (scale_ == nullptr) throw FilmError("libswscale cannot convert the frames to yuv420p");
  }

  // Sends a frame (null: the end) and writes every packet it gives back.
  void Send(const AVFrame* frame) {
    if (const int code = avcodec_send_frame(codec_, frame); code < 0) {
      throw FilmError("the H.264 encoder failed: " + AvReason(code));
    }
    for (;;) {
      const int code = avcodec_receive_packet(codec_, packet_);
      if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return;
      if (code < 0) throw FilmError("the H.264 encoder failed: " + AvReason(code));
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      const int written = av_interleaved_write_frame(format_, packet_);
      if (written < 0) throw FileError(file_, AvReason(written));
    }
  }

  std::filesystem::path file_;
  FilmShape shape_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scale_ = nullptr;
  std::int64_t next_ = 0;
};

}  // namespace

std::unique_ptr<FilmEncoder> OpenMp4Encoder(const std::filesystem::path& file, const FilmShape& shape) {
  return std::make_unique<Mp4Encoder>(file, shape);
}

}  // namespace lumigram
