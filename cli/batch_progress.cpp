// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_progress.h"

#ifdef _WIN32
#include <io.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumigram {

namespace {

// A bar narrower than this is left out: the figures alone fit better.
constexpr int kMinBarWidth = 8;
// The width taken when the terminal does not say (nor COLUMNS).
constexpr int kDefaultColumns = 80;
// Measured from the end of the last draw. Updates that come sooner only store their count.
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
// Follows the redrawn text, so that a shorter line leaves no tail of the longer one it replaces.
constexpr char kEraseToEndOfLine[] = "\033[K";

// Meant for short figures: snprintf cuts the result at 255 bytes.
std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// A figure with one decimal, as the user's locale writes it ("2.5", "2,5").
QString Decimal(double value) { return QLocale().toString(value, 'f', 1); }

}  // namespace

bool IsTerminal(std::FILE* stream) {
#ifdef _WIN32
  return _isatty(_fileno(stream)) != 0;
#else
  return isatty(fileno(stream)) == 1;
#endif
}

bool CanRedraw(std::FILE* stream) {
  const char* term = std::getenv("TERM");
  // An unset TERM does not rule out redrawing; only the exact value "dumb" does.
  return IsTerminal(stream) && !(term != nullptr && std::strcmp(term, "dumb") == 0);
}

int TerminalColumns(std::FILE* stream) {
#ifndef _WIN32
  winsize size{};
  // The call can succeed and still report zero columns; COLUMNS is then tried as well.
  if (ioctl(fileno(stream), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
#else
  (void)stream;
#endif
  const char* columns = std::getenv("COLUMNS");
  // atoi gives 0 for text that does not start with a number, which leads to the default width like
  // an unset variable.
  const int fromEnvironment = columns != nullptr ? std::atoi(columns) : 0;
  return fromEnvironment > 0 ? fromEnvironment : kDefaultColumns;
}

std::string MinutesAndSeconds(double seconds) {
  if (seconds < 0) return "-:--";
  // Rounded before it is split, so the seconds never read 60: 59.6 becomes 60 and prints as
  // "1:00".
  const long whole = std::lround(seconds);
  return Format("%ld:%02ld", whole / 60, whole % 60);
}

namespace {

// The columns UTF-8 text takes on a terminal: one a character (the figures'
// words hold no wide or combining ones).
int Columns(const std::string& text) {
  // Counts the bytes that start a character; UTF-8 continuation bytes have 10 as their top bits.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text's first characters that fit in columns, never part of one.
std::string FirstColumns(const std::string& text, int columns) {
  std::size_t end = 0;
  for (int taken = 0; end < text.size(); ++end) {
    // Stops at the first byte of the character after the last that fits. Continuation bytes skip
    // the count, so "aéb" cut to 2 columns keeps all three bytes of "aé".
    if ((text[end] & 0xC0) != 0x80 && taken++ == columns) break;
  }
  return text.substr(0, end);
}

}  // namespace

std::string BarLine(int done, int total, const std::string& figures, int columns) {
  // The last column stays free: a terminal may wrap a line that fills it.
  const int room = columns - 1;
  const int barWidth = room - Columns(figures) - 3;  // "[", "] "
  // room is negative when columns is 0. FirstColumns would never meet a negative limit and would
  // return the whole text, hence the clamp.
  if (barWidth < kMinBarWidth) return FirstColumns(figures, std::max(room, 0));
  // Rounds down, so the bar is full only when done reaches total: 12 of 40 in a bar of 20 fills 6.
  // A total of 0 gives a full bar. done must not exceed total, or the count of dots below goes
  // negative.
  const int filled = total > 0 ? done * barWidth / total : barWidth;
  std::string line = "[";
  line.append(filled, '#').append(barWidth - filled, '.').append("] ").append(figures);
  return line;
}

std::string ProgressLine(int done, int total, double seconds, int columns) {
  // The figures keep their widths, so that the line does not jump as they grow.
  const double rate = seconds > 0 ? done / seconds : 0;
  const QString count = QString::fromStdString(Format("%4d", done));
  const QString speed = QString::fromStdString(Format("%5.1f", rate));
  if (total == kUnknownTotal) {
    const std::string figures =
        QCoreApplication::translate("BatchProgress", "%1 cards  %2 cards/s").arg(count, speed).toStdString();
    return FirstColumns(figures, std::max(columns - 1, 0));
  }
  // The remaining cards at the average rate so far: 12 of 40 after 4 s is 3 a second, and 28 / 3
  // shows as "0:09". Without a rate yet, -1 yields "-:--".
  const QString left = QString::fromStdString(MinutesAndSeconds(rate > 0 ? (total - done) / rate : -1));
  const QString figures = QCoreApplication::translate("BatchProgress", "%1/%2  %3 cards/s  %4 left")
                              .arg(count, QString::number(total), speed, left);
  return BarLine(done, total, figures.toStdString(), columns);
}

std::string SummaryLine(int written, int skipped, int failed, const std::string& folder, double seconds) {
  const QString where = QString::fromStdString(folder);
  const QString rate = Decimal(seconds > 0 ? written / seconds : 0.0);
  // %n takes written and picks the plural form. The folder goes in through the arg call with
  // several values, which fills them in one pass, so a "%1" in its name stays as it is.
  QString line = skipped > 0
                     ? QCoreApplication::translate("BatchSummary", "%1 skipped, %n written to %2 in %3 s, %4 cards/s",
                                                   nullptr, written)
                           .arg(skipped)
                           .arg(where, Decimal(seconds), rate)
                     : QCoreApplication::translate("BatchSummary", "%n card(s) written to %1 in %2 s, %3 cards/s",
                                                   nullptr, written)
                           .arg(where, Decimal(seconds), rate);
  if (failed > 0) line += QCoreApplication::translate("BatchSummary", "; %n line(s) failed", nullptr, failed);
  return line.toStdString();
}

BatchProgress::BatchProgress(std::FILE* out, bool terminal, int total, ProgressText text)
    : out_(out), terminal_(terminal), total_(total), text_(std::move(text)) {
  // Calls text_ at once, so whatever it refers to must be ready before construction and outlive
  // the last draw.
  Draw(0);
}

double BatchProgress::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void BatchProgress::Draw(int done) {
  done_ = done;
  if (!terminal_) return;
  // The width is asked for at every draw, so the bar follows a resized window.
  std::fprintf(out_, "\r%s%s", text_(done, total_, Seconds(), TerminalColumns(out_)).c_str(),
               kEraseToEndOfLine);
  // The bar ends without a newline, so a buffered stream could hold it back.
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
    // Kept for the next draw, so Message and Finish show the latest count even when this one was
    // not drawn.
    done_ = done;
  }
}

void BatchProgress::Message(const std::string& line) {
  // The bar is erased first, the message takes its line, and the bar is drawn again on the line
  // below.
  ClearBar();
  std::fprintf(out_, "%s\n", line.c_str());
  if (terminal_) Draw(done_);
  std::fflush(out_);
}

void BatchProgress::Finish(int written, int skipped, int failed, const std::string& folder) {
  Finish(SummaryLine(written, skipped, failed, folder, Seconds()));
}

void BatchProgress::Finish(const std::string& summary) {
  if (terminal_) {
    // Drawn whatever the time since the last draw, so the bar left above the summary shows the
    // final count.
    Draw(done_);
    std::fputc('\n', out_);
  }
  std::fprintf(out_, "%s\n", summary.c_str());
  std::fflush(out_);
}

}  // namespace lumigram
