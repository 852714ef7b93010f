// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas: a persistent raster image that the painting stages draw on.
//
// ABOUT
//   A canvas is a fixed-size grid of pixels, x to the right and y down, origin
//   top left. Each pixel holds a packed colour, red + 256 * green + 65536 *
//   blue. Coordinates arrive as floats and select the nearest pixel, halves to
//   even, on every operation alike. Everything drawn outside the canvas is
//   dropped: no operation ever fails or wraps because of where it draws.
//
// LIMITATIONS
//   Outlines only (circles, ellipses, lines, single pixels); pen width 1.
//   Text goes through a TextRenderer that the owner supplies; without one,
//   Print only moves the print position.
//
// USAGE
//   Canvas c(800, 600);
//   c.Circle(400, 300, 50, RGB(255, 0, 0));        // circle outline
//   c.Circle(400, 300, 50, RGB(0, 0, 255), 0.5f);  // 50 wide, 25 tall
//   Colour p = c.Point(400, 250);                  // -1 off the canvas
//
// The canvas does no file I/O and keeps no global state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumigram {

// Packed colour: red + 256 * green + 65536 * blue; -1 stands for "no pixel".
using Colour = std::int32_t;

// Rounds to the nearest integer, halves to even.
double RoundHalfEven(double x);

// Nearest integer, halves to even, for |v| < 2^22 (float) or 2^51 (double):
// adding and taking away 1.5 * 2^mantissa-bits rounds in the default rounding
// mode exactly as nearbyint does, without a library call.
inline float RoundSmall(float v) {
  constexpr float kShift = 12582912.0f;  // 1.5 * 2^23
  return (v + kShift) - kShift;
}
inline double RoundSmall(double v) {
  constexpr double kShift = 6755399441055744.0;  // 1.5 * 2^52
  return (v + kShift) - kShift;
}

// The pixel a coordinate selects: nearest, halves to even. Far-off values and
// NaN saturate at +-2^28, off every canvas.
int FarPixel(float v);
inline int NearestPixel(float v) {
  if (v > -4194304.0f && v < 4194304.0f) [[likely]] return static_cast<int>(RoundSmall(v));  // |v| < 2^22
  return FarPixel(v);
}

// Composes a colour. Each component is rounded (halves to even); values above
// 255 count as 255 and values below 0 as 0.
Colour RGBOutOfRange(double red, double green, double blue);
inline Colour RGB(double red, double green, double blue) {
  constexpr double kSmall = 1e15;
  if (red > -kSmall && red < kSmall && green > -kSmall && green < kSmall && blue > -kSmall && blue < kSmall)
      [[likely]] {
    auto component = [](double v) {
      const double r = RoundSmall(v);
      return static_cast<Colour>(r < 0 ? 0 : r > 255 ? 255 : r);
    };
    return component(red) + 256 * component(green) + 65536 * component(blue);
  }
  return RGBOutOfRange(red, green, blue);
}

// A colour as a pixel holds it: its low 24 bits.
inline std::uint32_t PixelOf(Colour c) { return static_cast<std::uint32_t>(c) & 0xffffffu; }

inline int RedOf(Colour c) { return c & 0xff; }
inline int GreenOf(Colour c) { return (c >> 8) & 0xff; }
inline int BlueOf(Colour c) { return (c >> 16) & 0xff; }

// The pixel dst with fore laid over it at coverage a (0 to 255), each
// component rounded: how text blends at its antialiased edges.
inline std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t fore, unsigned a) {
  if (a == 255) return fore;
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const unsigned f = (fore >> shift) & 0xff, d = (dst >> shift) & 0xff;
    mixed |= ((f * a + d * (255 - a) + 127) / 255) << shift;
  }
  return mixed;
}

// The background of a canvas that was never given one: a fixed light grey, so
// that a card looks the same on every desktop theme.
inline constexpr Colour kDefaultBackColour = 240 + 256 * 240 + 65536 * 240;

// A copy of a canvas's pixels: row by row from the top, each row left to right,
// one packed colour per pixel, no padding.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Raster() = default;
  Raster(int w, int h, Colour fill);
  Raster(int w, int h, std::vector<std::uint32_t> p) : width(w), height(h), pixels(std::move(p)) {}
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const Raster&, const Raster&) = default;
};

// What the text renderer is asked to draw with.
struct FontSpec {
  std::string name;     // family; the renderer substitutes when missing
  double sizePoints = 8;
  bool bold = false;
  int scale = 1;  // drawn this many times larger, in device pixels (ScaledCanvas)
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A line of text and the font it will be drawn with.
struct TextLine {
  std::string utf8;
  FontSpec font;
};

// Coverage of a line of text: 0 = background, 255 = fully glyph. The mask's top
// left lies at (left, top) relative to the top left of the text cell.
// Glyphs that carry their own colours (colour emoji) leave them in colours,
// one a pixel as a canvas packs them; kInkPixel where the canvas's ink
// (ForeColor) is drawn. Empty colours: every pixel is ink.
inline constexpr std::uint32_t kInkPixel = 0xffffffffu;
struct GlyphMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> coverage;
  std::vector<std::uint32_t> colours;
  int lineHeight = 0;  // how far the print position moves down after the line
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  virtual GlyphMask Render(std::string_view utf8, const FontSpec& font) const = 0;
};

class Canvas;
class DiscStamp;

// One drawing call, as an observer sees it just before the canvas carries it
// out. Coordinates and radii are the caller's, before rounding.
struct CanvasCall {
  enum class Op : std::uint8_t { BackColor, Cls, Picture, Point, PSet, Line, Circle, Print };
  Op op = Op::Point;
  float x1 = 0, y1 = 0;  // Point, PSet, Line start, Circle centre
  float x2 = 0, y2 = 0;  // Line end; Circle: x2 radius, y2 aspect
  Colour colour = 0;     // BackColor, PSet, Line, Circle
  const Raster* picture = nullptr;  // Picture: the new background picture
  std::string_view text = {};       // Print; font, ink and position are the canvas's
};

// Sees every drawing call of a canvas it is attached to, for recording a card's
// calls (the benchmark replays them through another painter). While none is
// attached a call costs one well-predicted branch more.
class CanvasObserver {
 public:
  virtual ~CanvasObserver() = default;
  virtual void Observe(const Canvas& canvas, const CanvasCall& call) = 0;

  // An observer that wants them is also told every pixel each call writes,
  // after Observe and in the order written, as y * width + x; a pixel written
  // twice is told twice. The canvas then draws pixel by pixel, to the same
  // pixels.
  virtual bool WantsWrites() const { return false; }
  virtual void Wrote(const Canvas& /*canvas*/, std::size_t /*index*/) {}
};

class Canvas {
 public:
  // A canvas of width x height pixels in kDefaultBackColour. Both must be > 0.
  Canvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Setting the background colour erases the whole image to it.
  void SetBackColor(Colour c);
  Colour BackColor() const { return backColor_; }

  // Erases the image to the background colour, then draws the background
  // picture over it if one is set; CurrentX = CurrentY = 0.
  void Cls();

  // Sets the background picture and replaces the image by it. A picture of
  // another size is placed at the top left; what it does not cover shows the
  // background colour.
  void SetPicture(const Raster& picture);
  // SetPicture(source.Image()), without the copy in between. A source of
  // this canvas's size leaves the picture in the pixels alone until the
  // canvas is next written: a canvas that is only read holds it once.
  void SetPictureOf(const Canvas& source);
  std::optional<Raster> Picture() const;
  // Gives the picture left in the pixels (SetPictureOf) a copy of its own
  // now instead of at the next write. Band calls at the same time on
  // several threads need it done first, on one.
  void SeparatePicture();

  // A copy of the image.
  Raster Image() const;

  // The colour of the pixel nearest (x, y); -1 when that lies off the canvas.
  Colour Point(float x, float y) const;

  // One pixel; dropped off the canvas.
  void PSet(float x, float y, Colour c);

  // count pixels from (x, y) on, each (dx, dy) from the one before, set to
  // colours[0], colours[1], ...: the same as that many PSet calls at whole
  // coordinates, in that order (an observer sees them so). Off the canvas
  // they are dropped.
  void PSetRun(int x, int y, int dx, int dy, const Colour* colours, int count);

  // A one-pixel, 8-connected segment including both end points. Parts off the
  // canvas are dropped.
  void Line(float x1, float y1, float x2, float y2, Colour c);

  // Line from (x, y) to each of the n ends (ends[2k], ends[2k + 1]) in turn,
  // all in colour c, as n calls would draw them (and an observer sees them).
  void Fan(float x, float y, const float* ends, int n, Colour c);

  // A one-pixel, 8-connected outline, symmetric about its centre. With aspect 1
  // a circle of radius r; below 1 an ellipse of horizontal radius r and
  // vertical r * aspect; above 1 vertical r and horizontal r / aspect. Radii are
  // rounded to whole pixels; radius 0 is the centre pixel alone. A negative
  // radius or aspect draws nothing. Parts off the canvas are dropped.
  void Circle(float x, float y, float r, Colour c, float aspect = 1.0f);

  // Circle at each of three centres in turn, as three calls would draw them
  // (and an observer sees them); outlines that all lie on the canvas are
  // traced once. For the shaded discs, drawn with their copies one pixel to
  // the right and one down.
  struct CircleCentre {
    CircleCentre(double cx, double cy) : x(static_cast<float>(cx)), y(static_cast<float>(cy)) {}
    float x, y;
  };
  void Circles(const CircleCentre (&centres)[3], float r, Colour c, float aspect = 1.0f);

  // Rows [top, bottom) of the canvas (cut to it), for painting one layer in
  // bands on several threads.
  struct Band {
    int top, bottom;
  };
  // Circles, Line and Fan writing only what they write in the band's rows: each
  // band drawing every shape in order gives the pixels of drawing them once.
  // Calls on bands that do not overlap may run at the same time on
  // different threads (after SeparatePicture). For canvases nobody
  // observes: an observer is not told of these calls.
  void CirclesInBand(Band band, const CircleCentre (&centres)[3], float r, Colour c, float aspect = 1.0f);
  void LineInBand(Band band, float x1, float y1, float x2, float y2, Colour c);
  void FanInBand(Band band, float x, float y, const float* ends, int n, Colour c);

  // Copies source's pixels in the rectangle from (x0, y0) to (x1, y1), both
  // included, to the same place here; what lies off either canvas is left
  // out. An observer sees the copied pixels as PSet calls, row by row.
  void CopyFrom(const Canvas& source, int x0, int y0, int x1, int y1);

  // Draws text's glyphs alone in ForeColor, colour emoji in their own colours
  // (blended at their antialiased edges), the top left of the text cell at
  // (CurrentX, CurrentY); then
  // CurrentX = 0 and CurrentY moves one line down. Never wraps.
  void Print(std::string_view utf8);
  void SetTextRenderer(const TextRenderer* renderer) { text_ = renderer; }
  const TextRenderer* GetTextRenderer() const { return text_; }

  // Text settings, free to read and write.
  std::string FontName;
  double FontSize = 8.25;
  bool FontBold = false;
  Colour ForeColor = 0;
  float CurrentX = 0;
  float CurrentY = 0;

  // Direct read access for display and file output (row-major, no padding).
  const std::uint32_t* Pixels() const { return pixels_.data(); }

  // Attaches an observer of every later call (null detaches). The canvas does
  // not own it; copies of the canvas share it.
  void SetObserver(CanvasObserver* observer) { observer_ = observer; }
  bool Observed() const { return observer_ != nullptr; }

 private:
  friend class DiscStamp;  // writes its pixels straight in, as Circles would

  // Every write starts here: a picture left in the pixels is copied out
  // before they change.
  void BeforeWrite() {
    if (pictureInPixels_) [[unlikely]] SeparatePicture();
  }
  void Fill(Colour c);
  void Erase();  // to the background colour, then the picture
  CanvasObserver* WriteWatch() const;  // the observer if it wants the writes
  void PlotClipped(int x, int y, std::uint32_t c);
  void PlotReported(int x, int y, std::uint32_t c);
  // The pixels of the segment between two pixels that lie in rows
  // [top, bottom), one by one (told to watch when it is not null).
  void SegmentInRows(int top, int bottom, int ax, int ay, int bx, int by, std::uint32_t c, CanvasObserver* watch);

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  Colour backColor_ = kDefaultBackColour;
  std::optional<Raster> picture_;
  bool pictureInPixels_ = false;  // picture_ holds no pixels: they are pixels_ as they stand
  const TextRenderer* text_ = nullptr;
  CanvasObserver* observer_ = nullptr;
};

}  // namespace lumigram
