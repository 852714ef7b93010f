// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/band_drawing.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <climits>
#include <condition_variable>
#include <thread>
#include <cmath>

#include "card/card.h"
#include "layers/ordered_lines.h"
#include "platform/canvas/disc_ring.h"

namespace lumigram {

namespace {

// The rows [top, bottom) a shape may reach: from lo to hi with a pixel to
// spare each side; all rows when they are not finite numbers of a sane size.
void RowsOf(double lo, double hi, int& top, int& bottom) {
  // NaN fails both comparisons and so falls through to all rows. The limit also keeps the casts
  // below within the range of int, with room for the spare rows.
  constexpr double kFar = 1 << 28;
  if (lo > -kFar && hi < kFar) {
    // For 10.3 to 12.5 this gives [8, 16). The bottom is exclusive, so it takes one more than the
    // top does.
    top = static_cast<int>(std::floor(lo)) - 2;
    bottom = static_cast<int>(std::ceil(hi)) + 3;
  } else {
    top = INT_MIN;
    bottom = INT_MAX;
  }
}

// Bands per thread: a few, so that a thread done early takes another.
constexpr int kBandsPerThread = 1;

// While the shapes come, they go to the bands this many at a time, or as
// many as hold this many fan ends: often enough that the bands keep up, in
// groups large enough that handing them over costs little.
constexpr std::size_t kHandedAtOnce = 64;
constexpr std::size_t kEndsHandedAtOnce = 2 * 150 * 8;

// Band k of `bands` even bands of the rows [top, bottom).
Canvas::Band NthBand(int top, int bottom, int bands, int k) {
  // A band ends by the same formula by which the next begins, so the bands leave no gap and share
  // no row: [0, 10) in three is [0, 3), [3, 6) and [6, 10). The product is taken in 64 bits,
  // before the division.
  return {top + static_cast<int>(static_cast<long long>(bottom - top) * k / bands),
          top + static_cast<int>(static_cast<long long>(bottom - top) * (k + 1) / bands)};
}

}  // namespace

// The key is the rings and how far, in whole pixels, the second and third centres lie from the
// first; where the disc stands does not count. The lock is held through the trace too, so two
// threads asking for the same new disc trace it once. The pointer stays good after the lock is
// gone, because places are only added.
const DiscStamp* KeptStamps::Find(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings) {
  const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
  const int offsets[4] = {NearestPixel(centres[1].x) - x, NearestPixel(centres[1].y) - y,
                          NearestPixel(centres[2].x) - x, NearestPixel(centres[2].y) - y};
  const std::lock_guard lock(mutex_);
  for (const Kept& k : kept_) {
    if (std::equal(offsets, offsets + 4, k.offsets) && k.rings.aspect == rings.aspect &&
        k.rings.radii == rings.radii && k.rings.colours == rings.colours) {
      // Rings that took no stamp hold a place as well, so they are not traced here again at each
      // repeat.
      return k.fits ? &k.stamp : nullptr;
    }
  }
  if (kept_.size() >= capacity_) return nullptr;
  Kept& k = kept_.emplace_back();
  k.rings = rings;
  std::copy(offsets, offsets + 4, k.offsets);
  k.fits = k.stamp.Trace(centres, rings.radii.data(), static_cast<int>(rings.radii.size()), rings.aspect);
  if (k.fits) k.stamp.Resolve(rings.colours.data());
  return k.fits ? &k.stamp : nullptr;
}

// Kept shapes hold their rows in 16 bits.
BandDrawing::BandDrawing(Canvas& canvas, int threads, BandOptions options)
    : canvas_(canvas),
      mirror_(options.mirror),
      scaled_(options.scaled),
      threads_(canvas.Height() <= INT16_MAX ? std::max(threads, 1) : 1),
      kept_(options.kept),
      keep_(options.backToFront && canvas.Height() <= INT16_MAX && !canvas.Observed() &&
            (mirror_ == nullptr || !mirror_->Observed())),
      // The scaled copy is drawn from every shape at Finish: no shape may have
      // been handed to the bands before.
      whileComing_(options.whileComing && options.scaled == nullptr),
      rows_(options.rows),
      backToFront_(keep_) {
  if (InBands() && !Streams()) ends_.reserve(2 * static_cast<std::size_t>(std::max(options.fanEnds, 0)));
}

void BandDrawing::DiscRing(double i, double j, float r, Colour c, float aspect) {
  if (!InBands()) {
    lumigram::DiscRing(canvas_, i, j, r, c, aspect);
    if (mirror_ != nullptr) lumigram::DiscRing(*mirror_, i, j, r, c, aspect);
    if (scaled_ != nullptr) scaled_->Circles({{i, j}, {i + 1, j}, {i, j + 1}}, r, c, aspect);
    return;
  }
  // The centres as DiscRing hands them to the canvas; an outline reaches
  // at most its radius from them, across or down.
  backToFront_ = false;
  const Shape s{static_cast<float>(i), static_cast<float>(j), static_cast<float>(i + 1), static_cast<float>(j + 1),
                r, aspect, c, -1, nullptr, 0, 0, Kind::kRing, 0};
  int top = 0, bottom = 0;
  RowsOf(static_cast<double>(s.y0) - s.a, static_cast<double>(s.y1) + s.a, top, bottom);
  Keep(s, top, bottom);
}

void BandDrawing::Circle(float x, float y, float r, Colour c) {
  if (!InBands()) {
    canvas_.Circle(x, y, r, c);
    if (mirror_ != nullptr) mirror_->Circle(x, y, r, c);
    if (scaled_ != nullptr) scaled_->Circles({{x, y}, {x, y}, {x, y}}, r, c);
    return;
  }
  backToFront_ = false;
  int top = 0, bottom = 0;
  RowsOf(static_cast<double>(y) - r, static_cast<double>(y) + r, top, bottom);
  Keep({x, y, x, y, r, 1.0f, c, -1, nullptr, 0, 0, Kind::kCircle, 0}, top, bottom);
}

void BandDrawing::Disc(double i, double j, const DiscRings& rings) {
  const std::size_t count = std::min(rings.radii.size(), rings.colours.size());
  if (canvas_.Observed() || (mirror_ != nullptr && mirror_->Observed())) {
    for (std::size_t k = 0; k < count; ++k) DiscRing(i, j, rings.radii[k], rings.colours[k], rings.aspect);
    return;
  }
  if (count == 0) return;
  const float largest = *std::max_element(rings.radii.begin(), rings.radii.begin() + static_cast<std::ptrdiff_t>(count));
  if (!InBands()) {
    DrawDisc({{i, j}, {i + 1, j}, {i, j + 1}}, rings, {0, canvas_.Height()}, kept_, stamp_);
    if (scaled_ != nullptr) {
      const Canvas::CircleCentre centres[3] = {{i, j}, {i + 1, j}, {i, j + 1}};
      ScaledDisc(centres, rings, ScaledStampOf(centres, rings));
    }
    return;
  }
  // A repeated disc's stamp is made here once, for all bands to share.
  const Canvas::CircleCentre centres[3] = {{i, j}, {i + 1, j}, {i, j + 1}};
  const DiscStamp* stamp = kept_ != nullptr ? kept_->Find(centres, rings) : nullptr;
  // Back to front draws stamps traced from the rings: none kept, none too large.
  if (stamp != nullptr || !DiscStamp::Fits(centres, rings.radii.data(), static_cast<int>(count), rings.aspect)) {
    backToFront_ = false;
  }
  // A kept stamp needs no rings, but the scaled copy draws them.
  const bool keepRings = stamp == nullptr || scaled_ != nullptr;
  if (keepRings) discs_.push_back(rings);
  if (scaled_ != nullptr) scaledStamps_.push_back(ScaledStampOf(centres, rings));
  int top = 0, bottom = 0;
  RowsOf(static_cast<double>(centres[0].y) - largest, static_cast<double>(centres[2].y) + largest, top, bottom);
  Keep({centres[0].x, centres[0].y, centres[1].x, centres[2].y, largest, rings.aspect, 0,
        keepRings ? static_cast<std::int32_t>(discs_.size() - 1) : -1, stamp, 0, 0, Kind::kDisc, 0},
       top, bottom);
}

void BandDrawing::Line(float x1, float y1, float x2, float y2, Colour c) {
  if (!InBands()) {
    canvas_.Line(x1, y1, x2, y2, c);
    if (mirror_ != nullptr) mirror_->Line(x1, y1, x2, y2, c);
    if (scaled_ != nullptr) scaled_->Line(x1, y1, x2, y2, c);
    return;
  }
  const float end[2] = {x2, y2};
  Fan(x1, y1, end, 1, c);
}

// A line reaches no further than its end points.
void BandDrawing::Fan(float x, float y, const float* ends, int n, Colour c) {
  if (!InBands()) {
    canvas_.Fan(x, y, ends, n, c);
    if (mirror_ != nullptr) mirror_->Fan(x, y, ends, n, c);
    if (scaled_ != nullptr) scaled_->Fan(x, y, ends, n, c);
    return;
  }
  backToFront_ = false;
  for (; n > 0; n -= UINT16_MAX, ends += 2 * UINT16_MAX) {
    const int count = std::min<int>(n, UINT16_MAX);
    float lo = y, hi = y;  // NaN once any row is NaN: then all rows
    for (int k = 0; k < count; ++k) {
      const float row = ends[2 * k + 1];
      if (!(row >= lo)) lo = row;
      if (!(row <= hi)) hi = row;
    }
    int top = 0, bottom = 0;
    RowsOf(lo, hi, top, bottom);
    ends_.insert(ends_.end(), ends, ends + 2 * count);
    Keep({x, y, 0, 0, 0, 0, c, -1, nullptr, 0, 0, Kind::kFan, static_cast<std::uint16_t>(count)}, top, bottom);
  }
}

void BandDrawing::Keep(Shape s, int top, int bottom) {
  s.top = static_cast<std::int16_t>(std::clamp(top, 0, canvas_.Height()));
  s.bottom = static_cast<std::int16_t>(std::clamp(bottom, 0, canvas_.Height()));
  shapes_.push_back(s);
  if (Streams() && (shapes_.size() >= kHandedAtOnce || ends_.size() >= kEndsHandedAtOnce)) Hand();
}

void BandDrawing::Draw(const Shape& s, const std::deque<DiscRings>& discs, const float* ends, Canvas::Band band,
                       DiscStamp& stamp) {
  const Canvas::CircleCentre centres[3] = {{s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}};
  switch (s.kind) {
    case Kind::kFan:
      canvas_.FanInBand(band, s.x0, s.y0, ends, s.ends, s.colour);
      return;
    case Kind::kRing:
      canvas_.CirclesInBand(band, centres, s.a, s.colour, s.b);
      return;
    case Kind::kCircle:
      canvas_.CirclesInBand(band, {{s.x0, s.y0}, {s.x0, s.y0}, {s.x0, s.y0}}, s.a, s.colour, 1.0f);
      return;
    case Kind::kDisc:
      if (s.stamp != nullptr) {
        s.stamp->DrawResolved(canvas_, NearestPixel(s.x0), NearestPixel(s.y0), band);
        return;
      }
      DrawDisc(centres, discs[static_cast<std::size_t>(s.disc)], band, nullptr, stamp);
      return;
  }
}

// Tries a kept stamp, then one traced for this band, then the single rings. Disc calls it with the
// whole canvas as the band when drawing at once; Draw calls it for each band, where stamp is the
// band's own and threads do not share it.
void BandDrawing::DrawDisc(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings, Canvas::Band band,
                           KeptStamps* kept, DiscStamp& stamp) {
  const int count = static_cast<int>(std::min(rings.radii.size(), rings.colours.size()));
  // In bands the mirror takes the rows when they are done.
  Canvas* const mirror = InBands() ? nullptr : mirror_;
  if (const DiscStamp* found = kept != nullptr ? kept->Find(centres, rings) : nullptr) {
    const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
    found->DrawResolved(canvas_, x, y, band);
    if (mirror != nullptr) found->DrawResolved(*mirror, x, y, band);
    return;
  }
  if (stamp.Trace(centres, rings.radii.data(), count, rings.aspect, band)) {
    stamp.Draw(canvas_, rings.colours.data(), band, mirror);
    return;
  }
  // Rings no stamp takes (far too large, or centres far apart): one by one.
  for (Canvas* c : {&canvas_, mirror}) {
    if (c == nullptr) continue;
    for (int k = 0; k < count; ++k) {
      c->CirclesInBand(band, centres, rings.radii[static_cast<std::size_t>(k)],
                       rings.colours[static_cast<std::size_t>(k)], rings.aspect);
    }
  }
}

void BandDrawing::DrawBandBackToFront(Canvas::Band band) {
  const int top = std::max(band.top, 0), bottom = std::min(band.bottom, canvas_.Height());
  if (top >= bottom) return;
  // One mark for each pixel of the band, carried from disc to disc: what a later disc has covered,
  // an earlier one must leave alone.
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(bottom - top) * canvas_.Width(), 0);
  DiscStamp stamp;
  for (auto s = shapes_.rbegin(); s != shapes_.rend(); ++s) {
    if (s->bottom <= band.top || s->top >= band.bottom) continue;
    const DiscRings& rings = discs_[static_cast<std::size_t>(s->disc)];
    // The result is not looked at, since Disc tested these rings with Fits and a refusal would
    // have switched this path off.
    stamp.Trace({{s->x0, s->y0}, {s->x1, s->y0}, {s->x0, s->y1}}, rings.radii.data(),
                static_cast<int>(std::min(rings.radii.size(), rings.colours.size())), rings.aspect, band);
    stamp.DrawUncovered(canvas_, rings.colours.data(), band, covered.data(), mirror_);
  }
}

// Every band draws the discs that reach it from the last to the first, each
// pixel that no later disc covers. A disc's stamp is made once, by the first
// band to come to it (the others that need it meanwhile wait for it), and let
// go by the last band to draw it: the stamps in use at a time are those
// between the bands that are ahead and those behind.
void BandDrawing::FinishBackToFront(int top, int bottom, int bands) {
  auto bandOf = [&](int k) { return NthBand(top, bottom, bands, k); };
  auto reaches = [](const Shape& s, Canvas::Band band) { return s.bottom > band.top && s.top < band.bottom; };
  std::vector<std::uint8_t> covered(static_cast<std::size_t>(bottom - top) * canvas_.Width(), 0);
  const std::size_t count = shapes_.size();
  enum : int { kUntraced, kTracing, kTraced };
  // The stamps in use, from a few made on this thread with room for the
  // largest dab (so that their memory stays in this thread's heap), taken by
  // a dab when traced and given back once drawn; more only if they run out.
  float largest = 0;
  for (const Shape& s : shapes_) largest = std::max(largest, s.a);
  std::deque<DiscStamp> made(static_cast<std::size_t>(2 * bands));
  std::vector<DiscStamp*> spare;
  for (DiscStamp& stamp : made) {
    stamp.Reserve(largest);
    spare.push_back(&stamp);
  }
  std::mutex spareMutex;
  std::vector<DiscStamp*> stamps(count, nullptr);
  const auto state = std::make_unique<std::atomic<int>[]>(count);
  const auto drawers = std::make_unique<std::atomic<int>[]>(count);  // bands yet to draw it
  for (std::size_t k = 0; k < count; ++k) {
    int reached = 0;
    for (int b = 0; b < bands; ++b) reached += reaches(shapes_[k], bandOf(b)) ? 1 : 0;
    state[k].store(kUntraced, std::memory_order_relaxed);
    drawers[k].store(reached, std::memory_order_relaxed);
  }
  auto ringsOf = [&](const Shape& s) -> const DiscRings& { return discs_[static_cast<std::size_t>(s.disc)]; };
  ChangeSignal traced;
  ComputeInOrder(
      bands, threads_,
      [&](int b) {
        const Canvas::Band band = bandOf(b);
        std::uint8_t* const marks = covered.data() + static_cast<std::size_t>(band.top - top) * canvas_.Width();
        // Traces disc k if no band has taken it yet.
        auto traceIfUntaken = [&](std::size_t k) {
          int was = kUntraced;
          if (!state[k].compare_exchange_strong(was, kTracing, std::memory_order_acquire)) return false;
          const Shape& s = shapes_[k];
          const DiscRings& rings = ringsOf(s);
          {
            const std::lock_guard lock(spareMutex);
            if (spare.empty()) spare.push_back(&made.emplace_back());
            stamps[k] = spare.back();
            spare.pop_back();
          }
          stamps[k]->Trace({{s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}}, rings.radii.data(),
                           static_cast<int>(std::min(rings.radii.size(), rings.colours.size())), rings.aspect);
          state[k].store(kTraced, std::memory_order_release);
          traced.Notify();
          return true;
        };
        std::size_t ahead = count;  // the discs above it are traced or taken
        for (std::size_t k = count; k-- > 0;) {
          if (!reaches(shapes_[k], band)) continue;
          traceIfUntaken(k);
          ahead = std::min(ahead, k);
          // While another band traces it, this one traces the next it needs.
          while (state[k].load(std::memory_order_acquire) != kTraced) {
            while (ahead > 0 && !(reaches(shapes_[ahead - 1], band) && traceIfUntaken(ahead - 1))) --ahead;
            if (ahead == 0) {
              traced.WaitUntil([&] { return state[k].load(std::memory_order_acquire) == kTraced; });
            } else {
              --ahead;
            }
          }
          stamps[k]->DrawUncovered(canvas_, ringsOf(shapes_[k]).colours.data(), band, marks, mirror_);
          if (drawers[k].fetch_sub(1, std::memory_order_acq_rel) == 1) {
            const std::lock_guard lock(spareMutex);
            spare.push_back(stamps[k]);
          }
        }
      },
      [](int) {}, [](int) {});
}

void BandDrawing::DrawShapes(const std::deque<Shape>& shapes, const std::deque<DiscRings>& discs,
                             const std::vector<float>& ends, Canvas::Band band, DiscStamp& stamp) {
  const float* at = ends.data();
  for (const Shape& s : shapes) {
    if (s.bottom > band.top && s.top < band.bottom) Draw(s, discs, at, band, stamp);
    at += 2 * s.ends;
  }
}

void BandDrawing::DrawBand(Canvas::Band band) {
  if (backToFront_) {
    DrawBandBackToFront(band);
    return;
  }
  DiscStamp stamp;
  DrawShapes(shapes_, discs_, ends_, band, stamp);
}

// The shapes handed over so far, in the order they came, a group at a time;
// a group is let go once every band has drawn it.
struct BandDrawing::Stream {
  struct Group {
    std::deque<Shape> shapes;
    std::deque<DiscRings> discs;
    std::vector<float> ends;
    std::atomic<int> undrawn;  // bands yet to draw it
  };
  int bands = 1;
  std::mutex mutex;
  std::condition_variable handed;
  std::deque<Group> groups;  // never moves what it holds; guarded by mutex
  bool closed = false;       // guarded by mutex
  std::thread bandThreads;   // runs the bands, on the kept threads too
};

// The bands take the shapes that have come: all rows, cut into one band for
// each thread but the calling one, which meanwhile makes the shapes.
void BandDrawing::Hand() {
  if (shapes_.empty()) return;
  if (stream_ == nullptr) {
    // The bands write side by side: a picture left in the pixels is copied
    // out first, on this thread.
    canvas_.SeparatePicture();
    if (mirror_ != nullptr) mirror_->SeparatePicture();
    stream_ = std::make_unique<Stream>();
    Stream& stream = *stream_;
    const int height = canvas_.Height();
    const int top = std::clamp(rows_.top, 0, height), bottom = std::clamp(rows_.bottom, top, height);
    stream.bands = std::max(1, std::min(threads_ - 1, bottom - top));
    stream.bandThreads = std::thread([this, &stream, top, bottom, height] {
      ComputeInOrder(
          stream.bands, stream.bands,
          [&](int k) {
            Canvas::Band band = NthBand(top, bottom, stream.bands, k);
            if (k == 0) band.top = 0;
            if (k == stream.bands - 1) band.bottom = height;
            StreamBand(band);
          },
          [](int) {}, [](int) {});
    });
  }
  Stream& stream = *stream_;
  {
    const std::lock_guard lock(stream.mutex);
    Stream::Group& group = stream.groups.emplace_back();
    group.shapes.swap(shapes_);
    group.discs.swap(discs_);
    group.ends.swap(ends_);
    group.undrawn.store(stream.bands, std::memory_order_relaxed);
  }
  stream.handed.notify_all();
}

void BandDrawing::StreamBand(Canvas::Band band) {
  Stream& stream = *stream_;
  DiscStamp stamp;
  for (std::size_t next = 0;; ++next) {
    Stream::Group* group = nullptr;
    {
      std::unique_lock lock(stream.mutex);
      stream.handed.wait(lock, [&] { return next < stream.groups.size() || stream.closed; });
      if (next >= stream.groups.size()) break;
      group = &stream.groups[next];
    }
    DrawShapes(group->shapes, group->discs, group->ends, band, stamp);
    if (group->undrawn.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      group->shapes = {};
      group->discs = {};
      group->ends = {};
    }
  }
  if (mirror_ != nullptr && band.top < band.bottom) {
    mirror_->CopyFrom(canvas_, 0, band.top, canvas_.Width() - 1, band.bottom - 1);
  }
}

// No more shapes come: the bands draw the last ones and end.
void BandDrawing::CloseStream() {
  {
    const std::lock_guard lock(stream_->mutex);
    stream_->closed = true;
  }
  stream_->handed.notify_all();
  if (stream_->bandThreads.joinable()) stream_->bandThreads.join();
  stream_.reset();
}

BandDrawing::~BandDrawing() {
  if (stream_ != nullptr) CloseStream();
}

void BandDrawing::Finish() {
  if (stream_ != nullptr) {
    Hand();
    CloseStream();
    return;
  }
  if (scaled_ != nullptr) FinishScaled();
  FinishCanvas();
}

void BandDrawing::FinishScaled() {
  int top = INT_MAX, bottom = INT_MIN;
  for (const Shape& s : shapes_) {
    if (s.top < s.bottom) top = std::min<int>(top, s.top), bottom = std::max<int>(bottom, s.bottom);
  }
  if (top >= bottom) return;
  const int k = scaled_->Scale();
  const int bands = std::min(threads_ * kBandsPerThread, k * (bottom - top));
  ComputeInOrder(
      bands, threads_,
      [&](int b) {
        const Canvas::Band band = NthBand(k * top, k * bottom, bands, b);
        const DeviceRows rows{band.top, band.bottom};
        const float* ends = ends_.data();
        for (const Shape& s : shapes_) {
          if (k * s.bottom > rows.top && k * s.top < rows.bottom) DrawScaled(s, ends, rows);
          ends += 2 * s.ends;
        }
      },
      [](int) {}, [](int) {});
}

void BandDrawing::DrawScaled(const Shape& s, const float* ends, DeviceRows rows) {
  const Canvas::CircleCentre centres[3] = {{s.x0, s.y0}, {s.x1, s.y0}, {s.x0, s.y1}};
  switch (s.kind) {
    case Kind::kFan:
      scaled_->Fan(s.x0, s.y0, ends, s.ends, s.colour, rows);
      return;
    case Kind::kRing:
      scaled_->Circles(centres, s.a, s.colour, s.b, rows);
      return;
    case Kind::kCircle:
      scaled_->Circles({{s.x0, s.y0}, {s.x0, s.y0}, {s.x0, s.y0}}, s.a, s.colour, 1.0f, rows);
      return;
    case Kind::kDisc:
      ScaledDisc(centres, discs_[static_cast<std::size_t>(s.disc)], scaledStamps_[static_cast<std::size_t>(s.disc)],
                 rows);
      return;
  }
}

const ScaledStamp* BandDrawing::ScaledStampOf(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings) {
  const int count = static_cast<int>(std::min(rings.radii.size(), rings.colours.size()));
  if (kept_ == nullptr || !ScaledStamp::Fits(centres, rings.radii.data(), count, rings.aspect)) return nullptr;
  const int x = NearestPixel(centres[0].x), y = NearestPixel(centres[0].y);
  const int offsets[4] = {NearestPixel(centres[1].x) - x, NearestPixel(centres[1].y) - y,
                          NearestPixel(centres[2].x) - x, NearestPixel(centres[2].y) - y};
  for (const ScaledKept& k : scaledKept_) {
    if (std::equal(offsets, offsets + 4, k.offsets) && k.rings.aspect == rings.aspect &&
        k.rings.radii == rings.radii && k.rings.colours == rings.colours) {
      return &k.stamp;
    }
  }
  ScaledKept& k = scaledKept_.emplace_back(ScaledKept{
      rings, {offsets[0], offsets[1], offsets[2], offsets[3]},
      ScaledStamp(centres, rings.radii.data(), rings.colours.data(), count, rings.aspect, scaled_->Scale())});
  return &k.stamp;
}

void BandDrawing::ScaledDisc(const Canvas::CircleCentre (&centres)[3], const DiscRings& rings,
                             const ScaledStamp* stamp, DeviceRows rows) {
  if (stamp != nullptr) {
    stamp->DrawOn(*scaled_, NearestPixel(centres[0].x), NearestPixel(centres[0].y), rows);
    return;
  }
  const std::size_t count = std::min(rings.radii.size(), rings.colours.size());
  scaled_->Disc(centres, rings.radii.data(), rings.colours.data(), static_cast<int>(count), rings.aspect, rows);
}

void BandDrawing::FinishCanvas() {
  if (shapes_.empty()) return;
  int top = INT_MAX, bottom = INT_MIN;
  for (const Shape& s : shapes_) {
    if (s.top < s.bottom) top = std::min<int>(top, s.top), bottom = std::max<int>(bottom, s.bottom);
  }
  if (top >= bottom) {
    shapes_.clear();
    discs_.clear();
    scaledStamps_.clear();
    ends_.clear();
    return;
  }
  // The bands write side by side: a picture left in the pixels is copied
  // out first, on this thread.
  canvas_.SeparatePicture();
  if (mirror_ != nullptr) mirror_->SeparatePicture();
  const int bands = std::min(threads_ * kBandsPerThread, std::max(bottom - top, 1));
  auto bandOf = [&](int k) { return NthBand(top, bottom, bands, k); };
  if (backToFront_ && bands > 1) {
    FinishBackToFront(top, bottom, bands);
    shapes_.clear();
    discs_.clear();
    scaledStamps_.clear();
    return;
  }
  ComputeInOrder(
      bands, threads_,
      [&](int k) {
        const Canvas::Band band = bandOf(k);
        DrawBand(band);
        if (mirror_ != nullptr && !backToFront_ && band.top < band.bottom) {
          mirror_->CopyFrom(canvas_, 0, band.top, canvas_.Width() - 1, band.bottom - 1);
        }
      },
      [](int) {}, [](int) {});
  shapes_.clear();
  discs_.clear();
  scaledStamps_.clear();
  ends_.clear();
}

int BandThreads(const Card& card, std::initializer_list<const Canvas*> canvases) {
  if (!card.bands) return 1;
  for (const Canvas* c : canvases) {
    // One observed canvas is enough: the shapes then reach it as they come, not at Finish.
    if (c->Observed()) return 1;
  }
  return ThreadCount(card.threads);
}

}  // namespace lumigram
