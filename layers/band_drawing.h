// SPDX-License-Identifier: GPL-3.0-or-later
// A layer's disc rings and lines on one canvas, drawn at once or in bands.
//
// In bands, the shapes are kept in order and drawn when the layer is done:
// the rows they reach are cut into bands, and threads draw the bands side by
// side, each band every shape in order, clipped to its rows. A pixel then
// ends as the last shape over it leaves it, as when drawn at once: the same
// pixels. Meanwhile the host sees the canvas as it was before the layer;
// unless it looks only after the layer: then the bands draw the shapes while
// they come.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/disc_stamp.h"
#include "platform/canvas/scaled_canvas.h"

namespace lumigram {

struct Card;

// The rings of one shaded disc, in the order drawn: ring k of radius
// radii[k] in colours[k].
struct DiscRings {
  std::vector<float> radii;
  std::vector<Colour> colours;
  float aspect = 1.0f;

  void Start(float a) {
    radii.clear();
    colours.clear();
    aspect = a;
  }
  void Add(float r, Colour c) {
    radii.push_back(r);
    colours.push_back(c);
  }
};

// Stamps of the discs a layer repeats (the same rings, colours and aspect,
// the centres the same way apart), kept resolved in their colours, for as
// long as the keeper lives: a stamp found stays valid, and any thread may
// look one up.
class KeptStamps {
 public:
  explicit KeptStamps(int capacity) : capacity_(static_cast<std::size_t>(std::max(capacity, 0))) {}
  // The stamp of these rings at these centres; null when they take none or
  // when a new one finds all places taken.
  const DiscStamp* Find(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings);

 private:
  struct Kept {
    DiscRings rings;
    int offsets[4];
    bool fits;  // whether the rings took a stamp
    DiscStamp stamp;
  };
  const std::size_t capacity_;
  std::mutex mutex_;
  std::deque<Kept> kept_;  // never moves what it holds
};

// How a BandDrawing draws, besides its threads.
struct BandOptions {
  // A canvas of the same size that holds what canvas holds: every shape
  // lands on it too.
  Canvas* mirror = nullptr;
  // Where the stamps of discs seen again are kept, if anywhere.
  KeptStamps* kept = nullptr;
  // For a layer of shaded discs alone that nobody watches: they are kept
  // (also on one thread) and drawn from the last to the first, each
  // pixel once, where no later disc covers it.
  bool backToFront = false;
  // The ends the layer's fans have in all, when known: kept in bands, they
  // take that room at once instead of growing into twice it.
  int fanEnds = 0;
  // In bands, for a host that looks at the canvases only after Finish: the
  // other threads draw the shapes that have come while more come, the
  // canvas (and mirror) theirs until Finish. Not with a scaled copy, which
  // is drawn from all the shapes at Finish.
  bool whileComing = false;
  // Where the shapes drawn while they come mostly fall, when known: their
  // bands cut these rows, the first and the last reaching on to the canvas's
  // edges.
  Canvas::Band rows{INT32_MIN / 2, INT32_MAX / 2};
  // The device-pixel copy of what canvas (or mirror) holds, at a card's
  // scale: every shape lands on it too, drawn in device pixels; in bands,
  // when the layer is done, in bands of device rows.
  ScaledCanvas* scaled = nullptr;
};

class BandDrawing {
 public:
  // Draws on canvas at once when threads <= 1 (and not back to front), else
  // in bands on that many.
  BandDrawing(Canvas& canvas, int threads, BandOptions options = {});
  // Waits for the bands still drawing; what Finish has not been called for
  // may be left out.
  ~BandDrawing();
  BandDrawing(const BandDrawing&) = delete;
  BandDrawing& operator=(const BandDrawing&) = delete;

  // The disc ring centred at (i, j) with its copies one pixel right and one
  // down, as DiscRing draws it.
  void DiscRing(double i, double j, float r, Colour c, float aspect = 1.0f);
  // The disc's rings, each as DiscRing draws it, in order; on a canvas
  // nobody observes, as one stamp.
  void Disc(double i, double j, const DiscRings& rings);
  void Line(float x1, float y1, float x2, float y2, Colour c);
  // A circle outline, as Canvas::Circle draws it.
  void Circle(float x, float y, float r, Colour c);
  // Lines from (x, y) to each of the n ends, as Canvas::Fan draws them.
  void Fan(float x, float y, const float* ends, int n, Colour c);

  // Draws the shapes kept (in bands), and copies the rows they reached to
  // the mirror. Drawn at once, there is nothing left to draw or copy.
  void Finish();

  // Draws the shapes kept (not yet handed to the bands drawing while they
  // come), each clipped to the band, on the calling thread: what Finish runs
  // for each band.
  void DrawBand(Canvas::Band band);

  // Whether the shapes are kept for Finish.
  bool InBands() const { return threads_ > 1 || keep_; }

 private:
  // A disc ring's three centres as the canvas takes them (x0, y0), (x1, y0),
  // (x0, y1), its radius a and aspect b; a circle's centre (x0, y0) and
  // radius a; a disc's centres likewise, its
  // rings discs_[disc], a its largest radius, and its kept stamp (if any);
  // or a fan of lines from (x0, y0) to the next `ends` ends in ends_ (a line
  // is a fan of one). top and bottom: the rows it may reach, [top, bottom),
  // cut to the canvas.
  enum class Kind : std::uint8_t { kRing, kCircle, kDisc, kFan };
  struct Shape {
    float x0, y0, x1, y1;
    float a, b;
    Colour colour;
    std::int32_t disc;
    const DiscStamp* stamp;
    std::int16_t top, bottom;
    Kind kind;
    std::uint16_t ends;
  };
  void Keep(Shape s, int top, int bottom);
  // Draws a shape clipped to the band; a disc with its kept stamp, else one
  // traced for the band alone into stamp from its rings in discs; a fan to
  // the ends from ends.
  void Draw(const Shape& s, const std::deque<DiscRings>& discs, const float* ends, Canvas::Band band,
            DiscStamp& stamp);
  // Draws shapes in order, clipped to the band; their discs' rings in
  // discs, their fans' ends in ends.
  void DrawShapes(const std::deque<Shape>& shapes, const std::deque<DiscRings>& discs, const std::vector<float>& ends,
                  Canvas::Band band, DiscStamp& stamp);

  // Drawn in bands while the shapes come: the shapes kept so far go to the
  // bands' threads, which are started with the first of them.
  struct Stream;
  bool Streams() const { return whileComing_ && threads_ > 1 && !keep_; }
  void Hand();
  void StreamBand(Canvas::Band band);
  void CloseStream();
  void DrawDisc(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings, Canvas::Band band,
                KeptStamps* kept, DiscStamp& stamp);

  void DrawBandBackToFront(Canvas::Band band);
  void FinishBackToFront(int top, int bottom, int bands);
  void FinishCanvas();

  // The shapes kept, in device pixels on the scaled copy: all of them in
  // bands of device rows on the threads, or one clipped to rows.
  void FinishScaled();
  void DrawScaled(const Shape& s, const float* ends, DeviceRows rows);
  void ScaledDisc(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings, const ScaledStamp* stamp,
                  DeviceRows rows = {});
  // The scaled stamp of a disc the layer repeats (it keeps stamps), made on
  // the calling thread; null when it keeps none or the disc takes none.
  const ScaledStamp* ScaledStampOf(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings);

  Canvas& canvas_;
  Canvas* const mirror_;
  ScaledCanvas* const scaled_;
  const int threads_;
  KeptStamps* const kept_;  // the discs seen again, if kept
  const bool keep_;   // kept on one thread too: asked to draw back to front
  const bool whileComing_;
  const Canvas::Band rows_;  // where the shapes drawn while they come mostly fall
  bool backToFront_;  // until a shape comes that cannot be drawn so
  std::deque<Shape> shapes_;    // grows without copying what it holds
  std::deque<DiscRings> discs_;  // the rings of the discs in shapes_
  // The scaled copy's stamps of repeated discs, and per disc in discs_ its
  // stamp (or null).
  struct ScaledKept {
    DiscRings rings;
    int offsets[4];
    ScaledStamp stamp;
  };
  std::deque<ScaledKept> scaledKept_;
  std::vector<const ScaledStamp*> scaledStamps_;
  std::vector<float> ends_;      // the fans' ends in order, x and y of each
  DiscStamp stamp_;              // drawn at once: the disc in hand
  std::unique_ptr<Stream> stream_;  // once shapes have been handed to the bands
};

// The threads the card's layers draw their bands on: those of card.threads
// when the card paints in bands (card.bands) and none of the canvases is
// observed, else 1 (drawn at once).
int BandThreads(const Card& card, std::initializer_list<const Canvas*> canvases);

}  // namespace lumigram
