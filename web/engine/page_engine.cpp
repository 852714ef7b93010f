// SPDX-License-Identifier: GPL-3.0-or-later
// The card engine as the web page calls it: two names in, the card's pixels
// out. The painting yields into the page at every yield of its stages (the
// page paces the painting there), and the greeting's text is drawn by the
// browser's canvas behind the engine's TextRenderer; every other pixel is the
// engine's own, the same as the desktop's.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "card/card.h"
#include "card/card_scale.h"
#include "card/greeting_year.h"
#include "painting/paint_schedule.h"
#include "painting/watched_picture.h"
#include "painting/pipeline.h"
#include "palette/personal_seed.h"
#include "platform/clock.h"
#include "platform/given_names_runtime.h"
#include "platform/canvas/raster_hash.h"

namespace lumigram {
namespace {

// Tells the page how far along its timeline (0 to 1) the painting has come at
// this yield; true when the page wants to show the card and wait before the
// painting goes on.
EM_JS(bool, PageYield, (double at), { return Module.lumigramYield(at); });

// Shows the card and suspends the painting (through Asyncify) until the page's
// pace lets it go on; the page's other events run meanwhile.
EM_ASYNC_JS(void, PagePause, (), { await Module.lumigramPause(); });

// Asks the page to draw one line of text in the named font; the page fills
// box with {left, top, width, height, lineHeight, coloured} and returns the
// coverage bytes (width * height, row by row) in memory it took with _malloc,
// or 0; when coloured, each pixel's colour follows (4 bytes, as
// GlyphMask::colours holds them).
EM_JS(std::uint8_t*, PageRenderText, (const char* utf8, const char* family, double points, int bold, int* box), {
  return Module.lumigramRenderText(UTF8ToString(utf8), UTF8ToString(family), points, bold != 0, box);
});

// The given names, the browser's clock, the strip kept in memory; each yield
// handed to the page with its moment on the painting's timeline (the
// window's and the film's pacing), as a fraction of the whole.
class PageRuntime : public GivenNamesRuntime {
 public:
  using GivenNamesRuntime::GivenNamesRuntime;
  // The card whose yields these are.
  void Watch(const Card& card) { card_ = &card; }
  void Yield() override {
    if (PageYield(schedule_.AtYield(*card_))) PagePause();
  }
  // The picture is painted but for its text: the finished tree is shown to
  // the timeline's end before the text comes.
  void PictureFinished() {
    if (PageYield(schedule_.AtPictureFinished())) PagePause();
  }
  DateTime Now() override { return LocalNow(); }
  PictureFiles& Files() override { return files_; }

 private:
  const Card* card_ = nullptr;
  PaintSchedule schedule_{1};  // a timeline of 1: the page stretches it to its seconds
  MemoryPictureFiles files_;
};

class PageTextRenderer : public TextRenderer {
 public:
  GlyphMask Render(std::string_view utf8, const FontSpec& font) const override {
    const std::string text(utf8);
    int box[6] = {};
    // At a card's scale the browser draws the line that many times larger.
    const double points = font.sizePoints * std::max(font.scale, 1);
    std::uint8_t* coverage = PageRenderText(text.c_str(), font.name.c_str(), points, font.bold ? 1 : 0, box);
    GlyphMask mask{.left = box[0], .top = box[1], .width = box[2], .height = box[3], .lineHeight = box[4]};
    if (coverage != nullptr) {
      const std::size_t pixels = static_cast<std::size_t>(mask.width) * mask.height;
      mask.coverage.assign(coverage, coverage + pixels);
      if (box[5] != 0) {
        mask.colours.resize(pixels);
        std::memcpy(mask.colours.data(), coverage + pixels, pixels * sizeof(std::uint32_t));
      }
      std::free(coverage);
    } else {
      mask.width = mask.height = 0;
    }
    return mask;
  }
};

// One card being painted, or the last one painted.
struct PageCard {
  PageCard(std::string friendName, std::string ownName)
      : runtime(std::move(friendName), std::move(ownName)), card(runtime, &text, "") {
    card.threads = 1;
    runtime.Watch(card);
    StartUp(card);
  }
  PageRuntime runtime;
  PageTextRenderer text;
  Card card;
  Raster beforeText;
};

// text as a JSON string, in quotes.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      json += escaped;
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// Why the card cannot be painted (the names' rule of every entry of the
// program, a year out of range, a language the greeting has not), as JSON for
// the page: the key of its words in the page's table (languages.json), the
// values they name, and the English text for a page without its table; ""
// when it can be painted. An empty language is the default one.
std::string PaintProblem(const char* friendName, const char* ownName, int year, const char* language) {
  if (!NamesFit(friendName, ownName)) {
    const std::string most = std::to_string(kMaxJoinedNames);
    return R"({"key":"namesTooLong","most":)" + most + R"(,"text":)" +
           JsonString("the two names together are longer than " + most + " characters; shorten them") + "}";
  }
  if (year != 0 && (year < kMinGreetingYear || year > kMaxGreetingYear)) {
    const std::string min = std::to_string(kMinGreetingYear), max = std::to_string(kMaxGreetingYear);
    return R"({"key":"yearOutOfRange","min":)" + min + R"(,"max":)" + max + R"(,"text":)" +
           JsonString("the New Year must be from " + min + " to " + max) + "}";
  }
  if (*language != '\0' && !FindGreetingLanguage(language)) {
    const std::string codes = GreetingLanguageCodes();
    return R"({"key":"noLanguage","language":)" + JsonString(language) + R"(,"codes":)" + JsonString(codes) +
           R"(,"text":)" +
           JsonString("the greeting has no language \"" + std::string(language) + "\"; choose one of " + codes) + "}";
  }
  return {};
}

std::unique_ptr<PageCard> current;
std::vector<std::uint8_t> rgba;
std::string problem;
int nextScale = 1;  // the scale of the cards painted from now on

// A raster as RGBA bytes for the page's ImageData.
const std::uint8_t* AsRgba(const Raster& image) {
  rgba.resize(image.pixels.size() * 4);
  for (std::size_t k = 0; k < image.pixels.size(); ++k) {
    const std::uint32_t c = image.pixels[k];
    rgba[4 * k] = c & 0xff;
    rgba[4 * k + 1] = (c >> 8) & 0xff;
    rgba[4 * k + 2] = (c >> 16) & 0xff;
    rgba[4 * k + 3] = 255;
  }
  return rgba.data();
}

}  // namespace
}  // namespace lumigram

using namespace lumigram;

extern "C" {

// Why the card of the two names for the New Year `year` (0: the one the
// browser's clock gives) with the greeting in `language` (a code of
// translations/languages.json; "": English) cannot be painted, as JSON
// (PaintProblem); "" when it can.
EMSCRIPTEN_KEEPALIVE const char* lumigram_paint_problem(const char* friendName, const char* ownName, int year,
                                                        const char* language) {
  problem = PaintProblem(friendName, ownName, year, language);
  return problem.c_str();
}

// Paints the cards from now on at scale k (1 to 4; card/card_scale.h): the
// page's device pixel ratio, so that the card is as sharp as the screen.
EMSCRIPTEN_KEEPALIVE void lumigram_set_scale(int k) { nextScale = std::clamp(k, 1, kMaxCardScale); }

// The scale of the last card: its pictures are 800 k x 600 k.
EMSCRIPTEN_KEEPALIVE int lumigram_card_scale() { return current ? CardScale(current->card) : nextScale; }

// The New Year a card painted now greets, by the browser's clock.
EMSCRIPTEN_KEEPALIVE int lumigram_greeting_year() { return GreetingYear(LocalNow()); }

// Paints the card of the two names for the New Year `year` (0: the one the
// browser's clock gives) in `language` ("": English): 0 when painted, 1 when
// refused (lumigram_paint_problem says why). The page calls it again only
// after the card before has returned.
EMSCRIPTEN_KEEPALIVE int lumigram_paint(const char* friendName, const char* ownName, int year, const char* language) {
  if (!PaintProblem(friendName, ownName, year, language).empty()) return 1;
  current = std::make_unique<PageCard>(friendName, ownName);
  if (year != 0) current->card.greetingChoice.year = year;
  SetCardScale(current->card, nextScale);
  if (*language != '\0') current->card.greetingChoice.language = std::string(FindGreetingLanguage(language)->code);
  StampCard(current->card, LocalNow());
  PaintPicture(current->card);
  current->runtime.PictureFinished();
  current->beforeText = current->card.Picture6.Image();
  PaintGreeting(current->card);
  return 0;
}

// What a person watching the painting sees now (the canvas being painted;
// the card once it is finished), RGBA, 800 x 600 times the card's scale.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* lumigram_watched_rgba() {
  static Raster frame;
  if (!current) return nullptr;
  WatchedPicture(current->card, frame);
  return AsRgba(frame);
}

// Fingerprints of the last card's canvases, one line "PictureN HASH" each as
// lumigram-card-hashes prints them; Picture6 as it was before the greeting.
EMSCRIPTEN_KEEPALIVE const char* lumigram_hashes() {
  static std::string lines;
  lines.clear();
  if (!current) return "";
  const Card& c = current->card;
  const Raster images[] = {c.Picture1.Image(), c.Picture2.Image(), c.Picture3.Image(),
                           c.Picture4.Image(), c.Picture5.Image(), current->beforeText};
  char line[64];
  for (int k = 0; k < 6; ++k) {
    std::snprintf(line, sizeof line, "Picture%d %016llx\n", k + 1,
                  static_cast<unsigned long long>(RasterHash(images[k])));
    lines += line;
  }
  return lines.c_str();
}

}  // extern "C"
