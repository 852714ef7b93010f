#include "layers/pattern_layer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "card/card.h"
#include "layers/ordered_lines.h"
#include "layers/stars.h"
#include "platform/trig.h"

namespace lumigram {

namespace {

// Rows above this take the top colour outright, in both passes; pass 2 fades
// it out over the 300 rows below.
constexpr int kTopBand = 90;

struct Phases {
  double fi1, fi2, fi3;
  void Drift(const Phases& d) {
    fi1 += d.fi1;
    fi2 += d.fi2;
    fi3 += d.fi3;
  }
};

// What a pixel step reads besides its phases: the card state the layer does
// not change.
struct WaveField {
  double r1, r2, r3;
  double sir2, vis2;
  double ren, grn, bln;
  Phases drift;

  explicit WaveField(const Card& card)
      : r1(card.r1), r2(card.r2), r3(card.r3), sir2(card.sir2), vis2(card.vis2), ren(card.ren), grn(card.grn),
        bln(card.bln), drift{card.dfi1, card.dfi2, card.dfi3} {}
};

struct Position {
  double i2, j2;
};

// The waves' frequencies at a pixel: i / 500, j / 500, (i + j) / 500.
struct Frequencies {
  double i, j, ij;
};
inline double FrequencyAt(double k) { return k / 500; }

// The sines and cosines a pixel step takes: of each phase times its
// frequency, and of each phase.
struct WaveTrig {
  double s1, s2, s3;
  double sin1, cos1, sin2, cos2, sin3, cos3;
};

inline void WaveSines(const Phases& p, const Frequencies& q, WaveTrig& t) {
  t.s1 = Sin(p.fi1 * q.i);
  t.s2 = Sin(p.fi2 * q.j);
  t.s3 = Sin(p.fi3 * q.ij);
}
inline void PhaseSinesAndCosines(const Phases& p, WaveTrig& t) {
  SinCos(p.fi1, t.sin1, t.cos1);
  SinCos(p.fi2, t.sin2, t.cos2);
  SinCos(p.fi3, t.sin3, t.cos3);
}

// Steps a line's samples are found for at a time.
constexpr int kChunk = 64;

// The trigonometry of a chunk of steps, three values per step, each kind in
// batch calls (in SIMD lanes, to the same bits as WaveSines and
// PhaseSinesAndCosines). A wave's products lie side by side: from step to
// step they change little, so neighbours share their quadrant and the sine
// needs one kernel (SinMany).
struct ChunkTrig {
  double waves[3][kChunk];  // phase times frequency, of wave 1, 2, 3
  double phases[3 * kChunk];
  double waveSines[3][kChunk], phaseSines[3 * kChunk], phaseCosines[3 * kChunk];

  void Set(int k, const Phases& p, const Frequencies& q) {
    waves[0][k] = p.fi1 * q.i;
    waves[1][k] = p.fi2 * q.j;
    waves[2][k] = p.fi3 * q.ij;
    double* f = phases + 3 * k;
    f[0] = p.fi1;
    f[1] = p.fi2;
    f[2] = p.fi3;
  }
  void Compute(int steps) {
    for (int w = 0; w < 3; ++w) SinMany(waves[w], waveSines[w], static_cast<std::size_t>(steps));
    SinCosMany(phases, phaseSines, phaseCosines, 3 * static_cast<std::size_t>(steps));
  }
  WaveTrig At(int k) const {
    const double *ps = phaseSines + 3 * k, *pc = phaseCosines + 3 * k;
    return {waveSines[0][k], waveSines[1][k], waveSines[2][k], ps[0], pc[0], ps[1], pc[1], ps[2], pc[2]};
  }
};

// Where pixel (i, j) samples the source: pushed by the three waves, then
// folded into the margin.
inline Position PositionFrom(const WaveField& f, double i, double j, const WaveTrig& t) {
  const double a1 = f.r1 * (t.s1 + 1);
  const double a2 = f.r2 * (t.s2 + 1);
  const double a3 = f.r3 * (t.s3 + 1);
  const double i2 = i + a1 * t.cos1 + a2 * t.cos2 + a3 * t.cos3;
  const double j2 = j + a1 * t.sin1 + a2 * t.sin2 + a3 * t.sin3;
  return {FoldIntoMargin(i2, f.sir2), FoldIntoMargin(j2, f.vis2)};
}

inline Position SamplePosition(const WaveField& f, const Phases& p, double i, double j, const Frequencies& q) {
  WaveTrig t;
  WaveSines(p, q, t);
  PhaseSinesAndCosines(p, t);
  return PositionFrom(f, i, j, t);
}

// What row j does to its samples in a pass: the top colour replaces them in
// the band; below it pass 1 keeps them and pass 2 fades the top colour out.
struct RowShade {
  enum Kind { kTop, kSample, kFade } kind;
  double pr = 0;  // the top colour's weight, for kFade
};

inline RowShade RowShadeOf(int deform, double j) {
  if (j < kTopBand) return {RowShade::kTop};
  if (deform == 1) return {RowShade::kSample};
  double pr = (100 - (j - kTopBand) / 3) / 100;
  if (pr < 0) pr = 0;
  return {RowShade::kFade, pr};
}

// The colour of a pixel from its sample: the plain components, shaded as its
// row says.
struct Shade {
  Colour barva;  // the sample as SplitColour leaves it
  double re, gr, bl;
};

inline Shade ShadeOf(Colour sample, const WaveField& f, const RowShade& row) {
  Shade s{sample, 0, 0, 0};
  SplitColour(s.barva, s.re, s.gr, s.bl);
  s.re -= 70;
  s.gr -= 70;
  s.bl -= 70;
  if (row.kind == RowShade::kTop) {
    s.re = f.ren;
    s.gr = f.grn;
    s.bl = f.bln;
  } else if (row.kind == RowShade::kFade) {
    s.re = s.re * (1 - row.pr) + f.ren * row.pr;
    s.gr = s.gr * (1 - row.pr) + f.grn * row.pr;
    s.bl = s.bl * (1 - row.pr) + f.bln * row.pr;
  }
  return s;
}

// A pixel step short of its writes: drift, sample and shade, leaving it all
// in the card state; returns the colour to write.
Colour WarpStep(Card& card) {
  const WaveField f(card);
  Phases p{card.fi1, card.fi2, card.fi3};
  p.Drift(f.drift);
  card.fi1 = p.fi1;
  card.fi2 = p.fi2;
  card.fi3 = p.fi3;
  const double i = card.i, j = card.j;
  const Position at = SamplePosition(f, p, i, j, {FrequencyAt(i), FrequencyAt(j), FrequencyAt(i + j)});
  card.i2 = at.i2;
  card.j2 = at.j2;
  const RowShade row = RowShadeOf(card.deform, j);
  const Shade s = ShadeOf(card.Picture5.Point(static_cast<float>(at.i2), static_cast<float>(at.j2)), f, row);
  card.barva = s.barva;
  card.re = s.re;
  card.gr = s.gr;
  card.bl = s.bl;
  if (row.kind == RowShade::kFade) card.pr = row.pr;
  return RGB(card.re, card.gr, card.bl);  // rounds halves to even
}

// Number of times `for (v = 1; v <= limit; ++v)` runs.
int LoopCount(double limit) { return limit >= 1 ? static_cast<int>(std::floor(limit)) : 0; }

// One pass of the layer as lines of pixel steps: the columns of pass 1 or the
// rows of pass 2. The phases are running sums over every step before, so with
// several threads they are first summed through the whole pass exactly as the
// sequential scan sums them, and kept at the start of each line; the lines'
// pixels are then independent and computed on all threads, while the calling
// thread yields, writes each line and takes the star chances in the scan's
// order. With one thread each line carries its phases on to the next.
class Pass {
 public:
  // colours holds the pass's results, lines x length of them; both passes
  // share it, one after the other.
  Pass(Card& card, int deform, std::unique_ptr<Colour[]>& colours)
      : card_(card), field_(card), deform_(deform), threads_(ThreadCount(card.threads)), source_(card.Picture5),
        lines_(LoopCount(deform == 1 ? card.sir2 : card.vis2)),
        length_(LoopCount(deform == 1 ? card.vis2 : card.sir2)), colours_(colours) {
    // Pixels off Picture2 (and in pass 2 off Picture6) are never shown.
    shownWidth_ = card.Picture2.Width();
    shownHeight_ = card.Picture2.Height();
    if (deform == 2) {
      shownWidth_ = std::max(shownWidth_, card.Picture6.Width());
      shownHeight_ = std::max(shownHeight_, card.Picture6.Height());
    }
    top_ = RGB(field_.ren, field_.grn, field_.bln);
    topFinite_ = std::isfinite(field_.ren) && std::isfinite(field_.grn) && std::isfinite(field_.bln);
    frequency_.resize(static_cast<std::size_t>(lines_) + length_ + 1);
    for (std::size_t k = 0; k < frequency_.size(); ++k) frequency_[k] = FrequencyAt(static_cast<double>(k));

    start_.resize(static_cast<std::size_t>(lines_) + 1);
    lastStep_.resize(static_cast<std::size_t>(lines_));
    StartFrom({card.fi1, card.fi2, card.fi3});
  }

  // The phases before the pass's first step, when not the card's now.
  void StartFrom(const Phases& p) {
    start_[0] = p;
    summed_.store(0, std::memory_order_relaxed);
  }

  static constexpr int kLinesPerWake = 32;

  // Sums the phases through the whole pass as the sequential scan does,
  // handing each line's start to the threads waiting for it; returns the
  // phases after the pass. Needed only with several threads: one thread
  // carries the phases from line to line itself.
  Phases SumPhases() {
    double fi1 = start_[0].fi1, fi2 = start_[0].fi2, fi3 = start_[0].fi3;
    const Phases d = field_.drift;
    for (int line = 0; line < lines_; ++line) {
      for (int step = 0; step < length_; ++step) {
        fi1 += d.fi1;
        fi2 += d.fi2;
        fi3 += d.fi3;
      }
      start_[line + 1] = {fi1, fi2, fi3};
      // Waking the waiting threads for every line would keep them busy
      // taking the signal's lock: every few lines, and after the last.
      if (line % kLinesPerWake == kLinesPerWake - 1 || line == lines_ - 1) {
        summed_.store(line + 1, std::memory_order_release);
        summedSignal_.Notify();
      }
    }
    return start_[lines_];
  }

  bool Threaded() const { return threads_ > 1; }

  // Runs the pass; meanwhile runs on the calling thread once the other
  // threads have started.
  void Run(const std::function<void()>& meanwhile = {}) {
    ComputeInOrder(
        lines_, threads_, [this](int line) { Compute(line); }, [this](int line) { Begin(line); },
        [this](int line) { Finish(line); }, meanwhile);
    (deform_ == 1 ? card_.i : card_.j) = lines_ + 1;  // the outer loop's end value
  }

 private:
  // Where a step's sample lies, or why it has none.
  static constexpr int kHidden = -3;      // off the canvases: nothing to write
  static constexpr int kTopColour = -2;   // the sample would be covered
  static constexpr int kOffSource = -1;   // the sample lies off the source

  // Finds every step's sample, then shades them into the line's colours.
  void Compute(int line) {
    if (threads_ > 1) WaitForStart(line);
    std::vector<int> sampleAt(static_cast<std::size_t>(length_));
    const Phases end = FindSamples(line, sampleAt.data());
    if (threads_ == 1) start_[line + 1] = end;
    ShadeLine(line, sampleAt.data());
  }

  void WaitForStart(int line) {
    summedSignal_.WaitUntil([&] { return summed_.load(std::memory_order_acquire) > line; });
  }

  // Pass 1 runs down column i, pass 2 along row j: the pixel of a step.
  int ColumnOf(int line, int step) const { return deform_ == 1 ? line + 1 : step + 1; }
  int RowOf(int line, int step) const { return deform_ == 1 ? step + 1 : line + 1; }

  // Sums the phases along the line and finds each step's sample, a chunk of
  // steps at a time; returns the phases after the line.
  Phases FindSamples(int line, int* sampleAt) {
    Phases p = start_[line];
    ChunkTrig trig;
    int stepOf[kChunk];  // the steps of the chunk that need their sample
    for (int first = 0; first < length_; first += kChunk) {
      const int end = std::min(first + kChunk, length_);
      int n = 0;
      for (int step = first; step < end; ++step) {
        if (step == length_ - 1) lastStep_[line] = p;
        p.Drift(field_.drift);
        const int i = ColumnOf(line, step), j = RowOf(line, step);
        if (i >= shownWidth_ || j >= shownHeight_) {
          sampleAt[step] = kHidden;
        } else if (j < kTopBand) {
          sampleAt[step] = kTopColour;
        } else {
          trig.Set(n, p, {frequency_[i], frequency_[j], frequency_[i + j]});
          stepOf[n++] = step;
        }
      }
      trig.Compute(n);
      for (int k = 0; k < n; ++k) sampleAt[stepOf[k]] = SampleIndex(line, stepOf[k], trig.At(k));
    }
    return p;
  }

  // The source pixel a step samples, as an index into its pixels.
  int SampleIndex(int line, int step, const WaveTrig& trig) const {
    const int i = ColumnOf(line, step), j = RowOf(line, step);
    const Position at = PositionFrom(field_, i, j, trig);
    const int x = NearestPixel(static_cast<float>(at.i2)), y = NearestPixel(static_cast<float>(at.j2));
    return static_cast<unsigned>(x) < static_cast<unsigned>(source_.Width()) &&
                   static_cast<unsigned>(y) < static_cast<unsigned>(source_.Height())
               ? y * source_.Width() + x
               : kOffSource;
  }

  // What each component value becomes in a faded row, per component, placed
  // where it goes in a packed colour.
  using FadeTable = std::array<std::array<Colour, 256>, 3>;
  FadeTable FadeTableOf(const RowShade& shade) const {
    FadeTable faded;
    for (int v = 0; v < 256; ++v) {
      const Shade grey = ShadeOf(v * 0x010101, field_, shade);
      const Colour c = RGB(grey.re, grey.gr, grey.bl);
      faded[0][v] = c & 0xff;
      faded[1][v] = c & 0xff00;
      faded[2][v] = c & 0xff0000;
    }
    return faded;
  }

  // Pass 1 below the band, and pass 2 from where the top colour's weight is
  // 0 (s * 1 + t * 0 is s), write the sample itself: split and composed
  // again it is itself. The other rows of pass 2 shade each component on its
  // own, so a table per row of what each component value becomes serves all
  // their pixels.
  void ShadeLine(int line, const int* sampleAt) {
    Colour* const out = colours_.get() + static_cast<std::size_t>(line) * length_;
    const std::uint32_t* const source = source_.Pixels();
    const RowShade shade = deform_ == 1 ? RowShade{RowShade::kSample} : RowShadeOf(deform_, line + 1);
    const bool plain =
        shade.kind == RowShade::kSample || (shade.kind == RowShade::kFade && shade.pr == 0 && topFinite_);
    FadeTable faded{};
    if (!plain && shade.kind == RowShade::kFade) faded = FadeTableOf(shade);
    for (int step = 0; step < length_; ++step) {
      const int at = sampleAt[step];
      if (at == kHidden) continue;
      if (at == kTopColour) {
        out[step] = top_;
        continue;
      }
      const Colour sample = at >= 0 ? static_cast<Colour>(source[at]) : -1;
      if (sample >= 0 && sample <= 0xffffff) {
        out[step] = plain ? sample
                          : faded[0][sample & 0xff] | faded[1][(sample >> 8) & 0xff] | faded[2][sample >> 16];
        continue;
      }
      const Shade s = ShadeOf(sample, field_, shade);
      out[step] = RGB(s.re, s.gr, s.bl);
    }
  }

  void Begin(int line) {
    (deform_ == 1 ? card_.i : card_.j) = line + 1;
    card_.runtime.Yield();
  }

  void Finish(int line) {
    const Colour* colours = colours_.get() + static_cast<std::size_t>(line) * length_;
    if (deform_ == 1) {
      card_.Picture2.PSetRun(line + 1, 1, 0, 1, colours, length_);
    } else {
      card_.Picture2.PSetRun(1, line + 1, 1, 0, colours, length_);
      card_.Picture6.PSetRun(1, line + 1, 1, 0, colours, length_);
      // A star lies wholly in rows above the chance's, which the row just
      // written does not touch: the chances may follow the whole row.
      if (line + 1 < card_.vis2 / 3 + kTopBand) {
        for (int step = 0; step < length_; ++step) {
          card_.i = step + 1;
          StarChance(card_);
        }
      }
    }
    // The card state as the line's last step leaves it, then the inner loop's
    // end value.
    if (length_ > 0) {
      card_.fi1 = lastStep_[line].fi1;
      card_.fi2 = lastStep_[line].fi2;
      card_.fi3 = lastStep_[line].fi3;
      (deform_ == 1 ? card_.j : card_.i) = length_;
      WarpStep(card_);
    }
    (deform_ == 1 ? card_.j : card_.i) = length_ + 1;
  }

  Card& card_;
  const WaveField field_;
  const int deform_;
  const int threads_;
  const Canvas& source_;
  const int lines_, length_;
  int shownWidth_ = 0, shownHeight_ = 0;
  Colour top_ = 0;
  bool topFinite_ = true;
  std::vector<double> frequency_;  // FrequencyAt(k) for every k a pixel needs
  std::vector<Phases> start_;      // before the first step of each line; the last after the pass
  std::atomic<int> summed_{0};     // lines whose start is in start_, past the first
  ChangeSignal summedSignal_;      // summed_ grew
  std::vector<Phases> lastStep_;   // before the last step of each line
  std::unique_ptr<Colour[]>& colours_;  // line by line
};

bool Observed(const Card& card) {
  return card.Picture2.Observed() || card.Picture5.Observed() || card.Picture6.Observed();
}

}  // namespace

void PaintPatternLayer(Card& card) {
  RandomSource& rnd = card.rnd;
  card.fi1 = rnd.Next() * 6.283;
  card.fi2 = rnd.Next() * 6.283;
  card.fi3 = rnd.Next() * 6.283;
  card.r1 = std::floor(rnd.Next() * 20.0 + 40);
  card.r2 = std::floor(rnd.Next() * 20.0 + 40);
  card.r3 = std::floor(rnd.Next() * 20.0 + 40);
  card.dfi1 = (rnd.Next() * 9.0 + 5) / 1000000;
  card.dfi2 = (rnd.Next() * 9.0 + 5) / 1000000;
  card.dfi3 = (rnd.Next() * 9.0 + 5) / 1000000;

  // While a canvas is observed every pixel step goes through WarpPixel, so
  // that the observer sees each read and write in its place.
  const bool stepByStep = Observed(card);

  if (stepByStep) {
    card.deform = 1;
    for (card.i = 1; card.i <= card.sir2; ++card.i) {
      card.runtime.Yield();
      for (card.j = 1; card.j <= card.vis2; ++card.j) WarpPixel(card);
    }
    card.Picture5.SetPictureOf(card.Picture2);
    card.deform = 2;
    for (card.j = 1; card.j <= card.vis2; ++card.j) {
      card.runtime.Yield();
      for (card.i = 1; card.i <= card.sir2; ++card.i) WarpPixel(card);
    }
    return;
  }

  // Every pixel of a pass is written before it is read: no need to clear.
  std::unique_ptr<Colour[]> colours(
      new Colour[static_cast<std::size_t>(LoopCount(card.sir2)) * static_cast<std::size_t>(LoopCount(card.vis2))]);
  Pass first(card, 1, colours), second(card, 2, colours);
  card.deform = 1;
  if (first.Threaded()) {
    // The phases of both passes are summed while the threads begin pass 1.
    first.Run([&] { second.StartFrom(first.SumPhases()), second.SumPhases(); });
  } else {
    first.Run();
    second.StartFrom({card.fi1, card.fi2, card.fi3});
  }
  card.Picture5.SetPictureOf(card.Picture2);
  card.deform = 2;
  second.Run();
}

void WarpPixel(Card& card) {
  const Colour c = WarpStep(card);
  const double i = card.i, j = card.j;
  card.Picture2.PSet(i, j, c);
  if (card.deform == 2) {
    card.Picture6.PSet(i, j, c);
    if (j < card.vis2 / 3 + kTopBand) StarChance(card);
  }
}

}  // namespace lumigram
