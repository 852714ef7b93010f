// SPDX-License-Identifier: GPL-3.0-or-later
// lumigram-card --film, run as a user runs it; the films read back by
// ffprobe and ffmpeg (MP4) and by libwebp's own animation decoder (ffmpeg 5.1
// cannot decode animated WebP).
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>

#include <webp/demux.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <chrono>
#include <map>
#include <sstream>

#include "painting/pipeline.h"
#include "platform/canvas/canvas.h"
#include "platform/qt/qt_image.h"
#include "tests/layer_support.h"

namespace lumigram {
namespace {

namespace fs = std::filesystem;

// Runs the card program and the media tools as child processes, then judges the films by their
// decoded pixels, stream facts and folder contents. The fixture first paints a reference card, and
// most pixel checks compare film frames with it. MP4 frames come back through ffmpeg as raw
// samples and are scored by PSNR, because that codec loses detail; WebP frames are decoded in
// process and can be compared exactly. Other tests watch exit codes, error text and directory
// listings to see what a failed, killed or batch run leaves behind. These constants are the size
// and frame rate at scale 1.
constexpr int kWidth = 800, kHeight = 600, kFps = 30;

struct Outcome {
  // Stays apart from the exit codes 0, 1 and 2 that the tests expect.
  int status = -1;
  std::string out, err;
};

// Blocks until the program ends, for at most five minutes (300000 ms), then collects both output
// streams whole. A crashed or killed program reports -1 in place of its exit code, so it cannot
// pass for a success or for an expected error.
Outcome RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  process.waitForFinished(300000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

Outcome Card(const QStringList& args) { return RunTool(LUMIGRAM_CARD_BIN, args); }

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string Bytes(const fs::path& path) {
  // Binary mode and the raw stream iterator keep every byte, whitespace included. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// One plane set of 8-bit samples; PSNR in dB of b against a (inf when equal).
double Psnr(const std::string& a, const std::string& b) {
  // Pictures of different sizes, or an empty one from a failed decode, score 0 dB and so fail any
  // check that asks for a minimum.
  if (a.size() != b.size() || a.empty()) return 0;
  double sum = 0;
  for (std::size_t k = 0; k < a.size(); ++k) {
    // Plain char may be signed: a sample of 200 would read as -56, and its distance from 100 would
    // come out as -156 instead of 100.
    const double d = static_cast<unsigned char>(a[k]) - static_cast<unsigned char>(b[k]);
    sum += d * d;
  }
  // Equal pictures would divide by a zero mean error below. Exact checks rely on this infinity.
  if (sum == 0) return INFINITY;
  // The mean squared error is set against the peak value 255. If every sample is off by 1 the
  // result is about 48.1 dB; the 40 dB limit used below allows a typical error of about 2.5
  // levels, while 20 dB means about 25 levels.
  return 10 * std::log10(255.0 * 255.0 / (sum / a.size()));
}

// The card as 8-bit RGB, row by row.
std::string Rgb(const Raster& picture) {
  std::string rgb;
  // Red sits in the lowest byte of a pixel, then green, then blue, and the top byte is dropped.
  // 0x00332211 gives the bytes 11, 22, 33 in hex.
  for (const std::uint32_t p : picture.pixels) {
    rgb += static_cast<char>(p & 0xff);
    rgb += static_cast<char>((p >> 8) & 0xff);
    rgb += static_cast<char>((p >> 16) & 0xff);
  }
  return rgb;
}

std::string Rgb(const fs::path& png) { return Rgb(FromQImage(QImage(Q(png)))); }

// Frame n of an MP4 as raw samples of pixelFormat (rgb24, yuv420p).
std::string Mp4Frame(const fs::path& film, int n, const char* pixelFormat) {
  // Frames count from 0. The comma is escaped because an unescaped one would end the filter in
  // ffmpeg's filter syntax. The closing "-" sends the samples to standard output, which RunTool
  // captures.
  return RunTool("ffmpeg", {"-v", "error", "-i", Q(film), "-vf", QString("select=eq(n\\,%1)").arg(n), "-frames:v", "1",
                        "-f", "rawvideo", "-pix_fmt", pixelFormat, "-"})
      .out;
}

// ffprobe's key=value lines about the film's video stream and format.
std::map<std::string, std::string> Probe(const fs::path& film) {
  // With -count_frames ffprobe decodes the stream and counts what it really reads, so
  // nb_read_frames does not depend on a count stored in the file.
  const Outcome run = RunTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
                                      "stream=codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames:"
                                      "format=duration,format_name",
                                      "-of", "default=noprint_wrappers=1", Q(film)});
  std::map<std::string, std::string> values;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign and skips lines without one. Values stay text, so callers
    // convert the numbers themselves.
    if (const auto eq = line.find('='); eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// An animated WebP decoded by libwebp: its frames (RGB) and when each ends.
struct WebpFilm {
  // In WebP a loop count of 0 means endless looping, so -1 marks a film that was not decoded.
  int width = 0, height = 0, loops = -1;
  std::vector<std::string> frames;
  std::vector<int> endsMs;
  // The frame on screen at ms from the start.
  const std::string& At(int ms) const {
    // An end time is exclusive: with ends at 100, 300 and 10000 ms, At(100) steps past the first
    // frame and returns the second. A time past the end returns the last frame. There must be at
    // least one frame, which callers assert first.
    std::size_t k = 0;
    while (k + 1 < endsMs.size() && endsMs[k] <= ms) ++k;
    return frames[k];
  }
};

// Returns a film without frames when libwebp cannot open the data, so callers assert that frames
// is not empty before they use front, back or At.
WebpFilm DecodeWebp(const fs::path& film) {
  const std::string bytes = Bytes(film);
  // This only points into bytes, which must therefore outlive the decoder.
  WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
  WebPAnimDecoderOptions options;
  WebPAnimDecoderOptionsInit(&options);
  options.color_mode = MODE_RGBA;
  WebpFilm decoded;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (decoder == nullptr) return decoded;
  WebPAnimInfo info;
  WebPAnimDecoderGetInfo(decoder, &info);
  decoded.width = static_cast<int>(info.canvas_width);
  decoded.height = static_cast<int>(info.canvas_height);
  decoded.loops = static_cast<int>(info.loop_count);
  std::uint8_t* rgba = nullptr;
  int ends = 0;
  // The decoder owns the buffer behind rgba and reuses it for the next frame, so each picture is
  // copied out before the next call. The time it reports is the frame's end counted from the start
  // of the film, not its duration.
  while (WebPAnimDecoderGetNext(decoder, &rgba, &ends)) {
    std::string rgb;
    // Drops the fourth byte, alpha, of each pixel so that frames compare directly with the output
    // of Rgb.
    for (std::size_t k = 0; k < info.canvas_width * info.canvas_height; ++k) rgb.append(reinterpret_cast<char*>(rgba + 4 * k), 3);
    decoded.frames.push_back(std::move(rgb));
    decoded.endsMs.push_back(ends);
  }
  WebPAnimDecoderDelete(decoder);
  return decoded;
}

// Gives each test its own temporary folder, removed with the fixture, holding card.png: the Mary
// and John card at scale 1 that films of those names are measured against. A failed assertion in
// SetUp keeps the test body from running.
class FilmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "-o", Q(Dir() / "card.png"), "Mary", "John"}).status, 0);
  }
  fs::path Dir() const { return dir_.path().toStdString(); }
  QTemporaryDir dir_;
};

// The wave pass takes 3.0 s to 6.0 s of the 8 s of painting: 4.5 s is its middle.
constexpr int kMiddleOfWaveMs = 4500;

TEST_F(FilmTest, mp4_is_h264_800x600_30fps_of_the_asked_length_ending_on_the_card) {
  // The second length shows that the painting is squeezed into the time asked for while the
  // closing hold stays at 2 s. Both rounds write to the same film path, so the second also
  // replaces an existing film.
  for (const double seconds : {10.0, 4.0}) {
    const fs::path film = Dir() / "film.mp4";
    const Outcome run = Card({"--folder", Q(Dir() / "cli"), "--film", Q(film), "--film-seconds", QString::number(seconds),
                              "-o", Q(Dir() / "film-card.png"), "Mary", "John"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Bytes(Dir() / "film-card.png"), Bytes(Dir() / "card.png")) << "-o writes the card as well";

    std::map<std::string, std::string> probe = Probe(film);
    EXPECT_EQ(probe["codec_name"], "h264");
    EXPECT_EQ(probe["pix_fmt"], "yuv420p");
    EXPECT_EQ(probe["width"], "800");
    EXPECT_EQ(probe["height"], "600");
    EXPECT_EQ(probe["r_frame_rate"], "30/1");
    // The duration may be 5% off, 0.5 s for the long film and 0.2 s for the short one, but the
    // frame count below must be exact: 300 and 120.
    EXPECT_NEAR(std::stod(probe["duration"]), seconds, seconds * 0.05);
    const int frames = std::stoi(probe["nb_read_frames"]);
    EXPECT_EQ(frames, std::lround(seconds * kFps));

    // 4:2:0 keeps colour at half resolution: the card's fine rings lose
    // colour in any yuv420p film before encoding (RGB PSNR about 27 dB). The
    // encoder's fidelity is measured against the card in yuv420p.
    const std::string card420 = RunTool("ffmpeg", {"-v", "error", "-i", Q(Dir() / "card.png"), "-f", "rawvideo",
                                               "-pix_fmt", "yuv420p", "-"}).out;
    // Taken in yuv420p like card420, so the score shows the encoder's loss and not that of the
    // colour reduction.
    const std::string last = Mp4Frame(film, frames - 1, "yuv420p");
    const double psnr = Psnr(card420, last);
    EXPECT_GE(psnr, 40) << seconds << " s";
    std::printf("MP4 %.0f s: last frame %.1f dB against the card in yuv420p, %.1f dB in RGB\n", seconds, psnr,
                Psnr(Rgb(Dir() / "card.png"), Mp4Frame(film, frames - 1, "rgb24")));

    const double painting = seconds - 2;
    // Scales the wave's middle from the 8 s timeline to this film. At 10 s the painting lasts 8 s
    // and this is frame 135; at 4 s it lasts 2 s, 33.75 is cut to 33.
    const int middle = static_cast<int>(kMiddleOfWaveMs / 8000.0 * painting * kFps);
    const std::string first = Mp4Frame(film, 0, "rgb24"), mid = Mp4Frame(film, middle, "rgb24"),
                      end = Mp4Frame(film, frames - 1, "rgb24");
    EXPECT_LT(Psnr(first, mid), 20) << "the middle of the wave is not the blank start";
    EXPECT_LT(Psnr(end, mid), 20) << "the middle of the wave is not the finished card";
    // The last 2 s hold the finished card.
    EXPECT_GE(Psnr(last, Mp4Frame(film, frames - 2 * kFps, "yuv420p")), 40);
  }
}

TEST_F(FilmTest, webp_is_800x600_at_30fps_of_the_asked_length_ending_exactly_on_the_card) {
  const fs::path film = Dir() / "film.webp";
  // No --film-seconds here, so this also pins the default length of 10 s.
  const Outcome run = Card({"--folder", Q(Dir() / "cli"), "--film", Q(film), "Mary", "John"});
  ASSERT_EQ(run.status, 0) << run.err;
  // libwebp's own inspection tool must accept the structure of the file, apart from whether its
  // pictures decode.
  EXPECT_EQ(RunTool("webpinfo", {"-quiet", Q(film)}).status, 0);
  const WebpFilm decoded = DecodeWebp(film);
  ASSERT_FALSE(decoded.frames.empty());
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, kHeight);
  EXPECT_EQ(decoded.loops, 0) << "loops for ever";
  EXPECT_NEAR(decoded.endsMs.back(), 10000, 500);
  // Frames of equal pictures are merged; each change falls on a 30 fps frame.
  for (const int ends : decoded.endsMs) {
    // WebP stores times in whole milliseconds while a frame lasts 33.33 ms, so rounding moves an
    // end by up to 0.5 ms, or 0.015 of a frame. That fits within 0.02: an end at 67 ms gives 2.01.
    const double frame = ends * kFps / 1000.0;
    EXPECT_NEAR(frame, std::round(frame), 0.02) << ends << " ms";
  }
  const std::string card = Rgb(Dir() / "card.png");
  // Only equality in every sample yields infinity, so a single changed pixel fails.
  EXPECT_EQ(Psnr(card, decoded.frames.back()), INFINITY) << "the finished card, lossless";
  EXPECT_EQ(decoded.At(8000), decoded.frames.back()) << "held for the last 2 s";
  const std::string& mid = decoded.At(kMiddleOfWaveMs);
  EXPECT_LT(Psnr(decoded.frames.front(), mid), 20);
  EXPECT_LT(Psnr(card, mid), 20);
}

// The picture of a canvas as RGB bytes, rows of columns [0, width).
std::string RgbOf(const Canvas& canvas, int width) {
  std::string rgb;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are stored Width() pixels apart even when fewer columns are asked for. The channel
      // order matches Rgb, so the results can be compared byte for byte.
      const std::uint32_t c = canvas.Pixels()[static_cast<std::size_t>(y) * canvas.Width() + x];
      rgb += {static_cast<char>(c & 0xff), static_cast<char>((c >> 8) & 0xff), static_cast<char>((c >> 16) & 0xff)};
    }
  }
  return rgb;
}

// Columns [0, width) of an 800-wide RGB frame.
std::string LeftColumns(const std::string& frame, int width) {
  std::string rgb;
  // Each row starts 2400 bytes after the one before, and only its first width * 3 bytes are kept.
  // The frame must be 800 x 600, as at scale 1.
  for (int y = 0; y < kHeight; ++y) rgb.append(frame, static_cast<std::size_t>(y) * kWidth * 3, width * 3);
  return rgb;
}

// The film never blinks: no frame is one colour (the cleared card, the
// working pictures erased for the dabs); the strip is seen whole before the
// dabs begin, and the finished tree before the text comes.
TEST_F(FilmTest, no_frame_is_blank_and_the_strip_and_the_tree_are_seen_finished) {
  const fs::path film = Dir() / "film.webp";
  ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "--film", Q(film), "Mary", "John"}).status, 0);
  const WebpFilm decoded = DecodeWebp(film);
  ASSERT_FALSE(decoded.frames.empty());

  // Paints the same card inside the test process to obtain intermediate pictures that the
  // program's finished PNG does not show. The names must match those given to the film, or no
  // frame would equal them.
  testing::StagedCard painted("Mary", "John");
  StampCard(*painted.card, painted.runtime.Now());
  PaintPicture(*painted.card);
  const Canvas& stripCanvas = painted.card->Picture4;
  // Taken after PaintPicture has returned, so it is the strip as the painting leaves it.
  const std::string strip = RgbOf(stripCanvas, stripCanvas.Width());
  const std::string beforeText = RgbOf(painted.card->Picture6, kWidth);
  const std::string card = Rgb(Dir() / "card.png");

  int stripMs = 0, treeMs = 0;
  std::vector<std::size_t> stripFrames, treeFrames;
  for (std::size_t k = 0; k < decoded.frames.size(); ++k) {
    const std::string& frame = decoded.frames[k];
    // Turns end times into durations: ends at 100 and 300 ms give 100 and 200 ms. The first frame
    // starts at 0.
    const int ms = decoded.endsMs[k] - (k == 0 ? 0 : decoded.endsMs[k - 1]);
    bool oneColour = true;
    // Compares each later pixel with the first and stops at the first difference, so only a frame
    // of a single colour is read to its end.
    for (std::size_t b = 3; b < frame.size() && oneColour; b += 3) oneColour = frame.compare(b, 3, frame, 0, 3) == 0;
    EXPECT_FALSE(oneColour) << "frame " << k << ", ending at " << decoded.endsMs[k] << " ms, is one colour";
    if (LeftColumns(frame, stripCanvas.Width()) == strip) {
      stripFrames.push_back(k);
      stripMs += ms;
    }
    if (frame == beforeText) {
      treeFrames.push_back(k);
      treeMs += ms;
    }
  }
  ASSERT_FALSE(stripFrames.empty()) << "the whole strip is never seen";
  // Holds only when the matching frames are consecutive: 40, 41, 42 give 3 == 3, but 40 and 42
  // alone give 3 against 2. The strip may not vanish and come back whole.
  EXPECT_EQ(stripFrames.back() - stripFrames.front() + 1, stripFrames.size()) << "the whole strip, then the dabs";
  // 200 ms is six frames at 30 fps; the 300 ms asked of the tree below is nine.
  EXPECT_GE(stripMs, 200) << "the whole strip is seen for " << stripMs << " ms";
  ASSERT_FALSE(treeFrames.empty()) << "the finished tree is never seen without the text";
  EXPECT_GE(treeMs, 300) << "the finished tree is seen for " << treeMs << " ms";
  // Guards the index in the next check: the tree must not be the last picture of the film.
  ASSERT_LT(treeFrames.back() + 1, decoded.frames.size());
  EXPECT_EQ(decoded.frames[treeFrames.back() + 1], card) << "the text comes right after the finished tree";
}

TEST_F(FilmTest, the_same_names_make_the_same_film_byte_for_byte) {
  // Each film comes from a separate process, so anything that varies between runs, such as a clock
  // time written into the file, would show. Three seconds is the shortest length accepted and
  // keeps the four runs short.
  for (const char* kind : {"mp4", "webp"}) {
    const fs::path a = Dir() / (std::string("a.") + kind), b = Dir() / (std::string("b.") + kind);
    ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "--film", Q(a), "--film-seconds", "3", "Ann", "Bob"}).status, 0);
    ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "--film", Q(b), "--film-seconds", "3", "Ann", "Bob"}).status, 0);
    EXPECT_EQ(Bytes(a), Bytes(b)) << kind;
  }
}

// What is in the film's folder besides the test's own files.
std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  // The iterator also returns names that begin with a dot, so hidden temporary files are listed
  // too.
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  // Directory order is unspecified; sorting lets callers compare with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FilmTest, failures_leave_no_film_and_no_temporary_file) {
  const fs::path films = Dir() / "films";
  // Creates films as well as the folder inside it that occupies a film's name.
  fs::create_directories(films / "a-folder.mp4");
  std::ofstream(films / "blocker") << "a file, not a folder";
  // Exit status 1 stands for a place that cannot be written and 2 for a wrong command line. The
  // text in says must appear in the error output, so the user learns which path or ending was
  // refused.
  struct Case {
    const char* name;
    fs::path film;
    int status;
    const char* says;
  } cases[] = {
      {"folder missing", films / "missing" / "f.mp4", 1, "missing/f.mp4"},
      {"parent is a file", films / "blocker" / "f.webp", 1, "blocker/f.webp"},
      {"a folder has the name", films / "a-folder.mp4", 1, "a folder has that name"},
      {"unknown ending", films / "f.gif", 2, ".mp4 (H.264) or .webp (animated WebP)"},
      {"no ending", films / "film", 2, ".mp4 (H.264) or .webp (animated WebP)"},
  };
  for (const Case& c : cases) {
    const Outcome run = Card({"--folder", Q(Dir() / "cli"), "--film", Q(c.film), "Mary", "John"});
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
    // Checked after each case, so a leftover is reported under the case that made it. It also
    // shows that the folder "missing" was not created.
    EXPECT_EQ(Listing(films), (std::vector<std::string>{"a-folder.mp4", "blocker"})) << c.name;
  }
}

// A film killed while it is made leaves its temporary file; the next file
// written into the folder removes it.
TEST_F(FilmTest, the_temporary_file_of_a_killed_film_is_removed_by_the_next_write) {
  const fs::path films = Dir() / "killed";
  fs::create_directories(films);
  QProcess film;
  // Started directly because RunTool would wait for the film to finish, and this one must be
  // interrupted.
  film.start(LUMIGRAM_CARD_BIN, {"--folder", Q(Dir() / "cli"), "--film", Q(films / "f.mp4"), "Mary", "John"});
  ASSERT_TRUE(film.waitForStarted());
  // Killed once the encoder has written into its temporary file.
  const auto started = std::chrono::steady_clock::now();
  bool writing = false;
  // Ends when the temporary file has content, when the program exits by itself, or after two
  // minutes; the assertion after the loop fails in the last two cases.
  while (!writing && film.state() == QProcess::Running && std::chrono::steady_clock::now() - started < std::chrono::minutes(2)) {
    for (const auto& entry : fs::directory_iterator(films)) {
      std::error_code error;
      // The temporary name is a dot, the film's name and a further dot with a suffix. An empty
      // file does not count, since the kill should come once encoding is under way.
      if (entry.path().filename().string().starts_with(".f.mp4.") && fs::file_size(entry.path(), error) > 0) writing = true;
    }
    if (!writing) QThread::msleep(10);
  }
  ASSERT_TRUE(writing) << "no temporary file seen";
  // On Unix this is SIGKILL, which a program cannot catch, so it gets no chance to clean up.
  film.kill();
  film.waitForFinished();
  ASSERT_EQ(Listing(films).size(), 1u);  // the temporary file, left behind

  // A plain card written to another name in the folder is enough to clear the leftover; it need
  // not be the same film again.
  ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "-o", Q(films / "card.png"), "Mary", "John"}).status, 0);
  EXPECT_EQ(Listing(films), (std::vector<std::string>{"card.png"}));
}

TEST_F(FilmTest, a_link_under_the_name_is_replaced_not_written_through) {
  const fs::path target = Dir() / "elsewhere.webp", film = Dir() / "film.webp";
  std::ofstream(target) << "someone else's file";
  // The film's name now leads to another file. Opening it for writing would follow the link and
  // overwrite that file, which the checks below rule out.
  fs::create_symlink(target, film);
  ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "--film", Q(film), "--film-seconds", "3", "Mary", "John"}).status, 0);
  EXPECT_FALSE(fs::is_symlink(film));
  EXPECT_EQ(Bytes(target), "someone else's file");
  EXPECT_FALSE(DecodeWebp(film).frames.empty());
}

TEST_F(FilmTest, bad_film_options_are_usage_errors) {
  struct Case {
    QStringList args;
    const char* says;
  } cases[] = {
      {{"--film", "f.mp4", "--film-seconds", "2", "Mary"}, "from 3 to 600"},
      {{"--film", "f.mp4", "--film-seconds", "601", "Mary"}, "from 3 to 600"},
      {{"--film", "f.mp4", "--film-seconds", "ten", "Mary"}, "from 3 to 600"},
      {{"--film-seconds", "5", "Mary"}, "--film-seconds goes with --film"},
      {{"--film", "f.mp4", "--layers", "dir", "Mary"}, "--film takes no --layers"},
      {{"--batch", "list.txt", "--film-seconds", "5"}, "goes with a film --format"},
      {{"--batch", "list.txt", "--format", "gif"}, "png, bmp, mp4 or webp"},
  };
  // 2 and 601 lie just outside the accepted range, and a length that is not a number gets the same
  // message. The other rows pair options that do not go together or name an unknown format.
  for (const Case& c : cases) {
    const Outcome run = Card(c.args);
    EXPECT_EQ(run.status, 2) << c.args.join(' ').toStdString();
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

// At --scale 2 a film is 1600 x 1200, ending exactly on the --scale 2 card,
// made alone (-o writes that card too) or in a batch; an MP4 alike.
TEST_F(FilmTest, at_scale_2_a_film_is_1600x1200_and_ends_on_the_scale_2_card) {
  // SetUp's card is at scale 1, so a separate reference is needed here.
  ASSERT_EQ(Card({"--folder", Q(Dir() / "cli"), "--scale", "2", "-o", Q(Dir() / "card@2.png"), "Mary", "John"}).status, 0);
  const Outcome alone = Card({"--folder", Q(Dir() / "cli"), "--film", Q(Dir() / "film.webp"), "--film-seconds", "3",
                              "--scale", "2", "-o", Q(Dir() / "film-card.png"), "Mary", "John"});
  ASSERT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(Bytes(Dir() / "film-card.png"), Bytes(Dir() / "card@2.png")) << "-o writes the film's card, at its scale";
  // A tab separates the two names, and each line of the list is one card.
  std::ofstream(Dir() / "list.txt") << "Mary\tJohn\n";
  const Outcome batch = Card({"--batch", Q(Dir() / "list.txt"), "--out", Q(Dir() / "out"), "--format", "webp",
                              "--film-seconds", "3", "--scale", "2"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  for (const fs::path& film : {Dir() / "film.webp", Dir() / "out" / "001-Mary.webp"}) {
    const WebpFilm decoded = DecodeWebp(film);
    ASSERT_FALSE(decoded.frames.empty()) << film;
    EXPECT_EQ(decoded.width, 2 * kWidth) << film;
    EXPECT_EQ(decoded.height, 2 * kHeight) << film;
    // A plain truth check keeps a failure from printing two strings of 5,760,000 bytes each.
    EXPECT_TRUE(decoded.frames.back() == Rgb(Dir() / "card@2.png")) << film << ": the finished card, lossless";
  }
  const Outcome mp4 = Card({"--folder", Q(Dir() / "cli"), "--film", Q(Dir() / "film.mp4"), "--film-seconds", "3",
                            "--scale", "2", "Mary", "John"});
  ASSERT_EQ(mp4.status, 0) << mp4.err;
  std::map<std::string, std::string> probe = Probe(Dir() / "film.mp4");
  EXPECT_EQ(probe["width"], "1600");
  EXPECT_EQ(probe["height"], "1200");
}

TEST_F(FilmTest, a_batch_makes_a_film_per_line) {
  // The second line has a single name, so a card without a second name must yield a film too.
  std::ofstream(Dir() / "list.txt") << "Mary\tJohn\nAnn\n";
  const Outcome run = Card({"--batch", Q(Dir() / "list.txt"), "--out", Q(Dir() / "out"), "--format", "webp",
                            "--film-seconds", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Output names carry the line's number in three digits and its first name. The exact listing
  // also shows that no temporary file remains.
  EXPECT_EQ(Listing(Dir() / "out"), (std::vector<std::string>{"001-Mary.webp", "002-Ann.webp"}));
  const WebpFilm mary = DecodeWebp(Dir() / "out" / "001-Mary.webp");
  ASSERT_FALSE(mary.frames.empty());
  EXPECT_NEAR(mary.endsMs.back(), 3000, 150);
  // A film from a batch must end on the same pixels as the card painted alone in SetUp.
  EXPECT_EQ(mary.frames.back(), Rgb(Dir() / "card.png"));
}

}  // namespace
}  // namespace lumigram
