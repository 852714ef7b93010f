#include "cli/batch_progress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cmath>
#include <cstdio>

namespace lumigram {

namespace {

constexpr int kBarWidth = 24;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr char kEraseToEndOfLine[] = "\033[K";

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) == 1;
#endif
}

std::string ProgressLine(int done, int total, double seconds) {
  if (total == kUnknownTotal) return Format("%4d cards  %5.1f cards/s", done, seconds > 0 ? done / seconds : 0.0);
  const int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
  const std::string bar = std::string(filled, '#') + std::string(kBarWidth - filled, '.');
  const double rate = seconds > 0 ? done / seconds : 0;
  std::string left = "-:--";
  if (rate > 0) {
    const long remaining = std::lround((total - done) / rate);
    left = Format("%ld:%02ld", remaining / 60, remaining % 60);
  }
  return Format("[%s] %4d/%d  %5.1f cards/s  %s left", bar.c_str(), done, total, rate, left.c_str());
}

std::string SummaryLine(int written, int failed, const std::string& folder, double seconds) {
  std::string line = Format("%d card%s written to %s in %.1f s, %.1f cards/s", written, written == 1 ? "" : "s",
                            folder.c_str(), seconds, seconds > 0 ? written / seconds : 0.0);
  if (failed > 0) line += Format("; %d line%s failed", failed, failed == 1 ? "" : "s");
  return line;
}

BatchProgress::BatchProgress(std::FILE* out, bool terminal, int total) : out_(out), terminal_(terminal), total_(total) {
  Draw(0);
}

double BatchProgress::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void BatchProgress::Draw(int done) {
  done_ = done;
  if (!terminal_) return;
  std::fprintf(out_, "\r%s%s", ProgressLine(done, total_, Seconds()).c_str(), kEraseToEndOfLine);
  std::fflush(out_);
  drawn_ = true;
  lastDraw_ = std::chrono::steady_clock::now();
}

void BatchProgress::ClearBar() {
  if (!drawn_) return;
  std::fprintf(out_, "\r%s", kEraseToEndOfLine);
  drawn_ = false;
}

void BatchProgress::Update(int done) {
  if (std::chrono::steady_clock::now() - lastDraw_ >= kRedrawEvery) {
    Draw(done);
  } else {
    done_ = done;
  }
}

void BatchProgress::Message(const std::string& line) {
  ClearBar();
  std::fprintf(out_, "%s\n", line.c_str());
  if (terminal_) Draw(done_);
  std::fflush(out_);
}

void BatchProgress::Finish(int written, int failed, const std::string& folder) {
  if (terminal_) {
    Draw(done_);
    std::fputc('\n', out_);
  }
  std::fprintf(out_, "%s\n", SummaryLine(written, failed, folder, Seconds()).c_str());
  std::fflush(out_);
}

}  // namespace lumigram
