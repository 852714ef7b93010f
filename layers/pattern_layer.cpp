// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/pattern_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "card/card.h"
#include "layers/ordered_lines.h"
#include "layers/repeated_sum.h"
#include "layers/scaled_wave.h"
#include "layers/stars.h"
#include "layers/wave_samples.h"
#include "palette/personal_seed.h"
#include "platform/random_source.h"
#include "platform/trig/trig.h"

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

// What each component value becomes in a faded row, per component, placed
// where it goes in a packed colour.
using FadeTable = std::array<std::array<Colour, 256>, 3>;

// What a pixel step leaves in the card state, and the colour it writes.
struct StepOutcome {
  Phases phases;
  Position at;
  RowShade row;
  Shade shade;
  Colour colour;
};

// A pixel step short of its writes: drift from the phases before it, sample
// and shade.
StepOutcome StepFrom(const WaveField& f, Phases p, double i, double j, int deform, const Canvas& source) {
  p.Drift(f.drift);
  const Position at = SamplePosition(f, p, i, j, {FrequencyAt(i), FrequencyAt(j), FrequencyAt(i + j)});
  const RowShade row = RowShadeOf(deform, j);
  const Shade s = ShadeOf(source.Point(static_cast<float>(at.i2), static_cast<float>(at.j2)), f, row);
  return {p, at, row, s, RGB(s.re, s.gr, s.bl)};  // rounds halves to even
}

void Leave(Card& card, const StepOutcome& step) {
  card.fi1 = step.phases.fi1;
  card.fi2 = step.phases.fi2;
  card.fi3 = step.phases.fi3;
  card.i2 = step.at.i2;
  card.j2 = step.at.j2;
  card.barva = step.shade.barva;
  card.re = step.shade.re;
  card.gr = step.shade.gr;
  card.bl = step.shade.bl;
  if (step.row.kind == RowShade::kFade) card.pr = step.row.pr;
}

// The pixel step at (i, j), leaving it all in the card state; returns the
// colour to write.
Colour WarpStep(Card& card) {
  const StepOutcome step =
      StepFrom(WaveField(card), {card.fi1, card.fi2, card.fi3}, card.i, card.j, card.deform, card.Picture5);
  Leave(card, step);
  return step.colour;
}

// Number of times `for (v = 1; v <= limit; ++v)` runs.
int LoopCount(double limit) { return limit >= 1 ? static_cast<int>(std::floor(limit)) : 0; }

// The phases after each pixel step of both passes, step 0 being the layer's
// start: every step drifts them, so they are running sums, found for any
// step without summing through the ones before.
class PhaseSums {
 public:
  PhaseSums(const Card& card, std::int64_t steps)
      : fi1_(card.fi1, card.dfi1, steps), fi2_(card.fi2, card.dfi2, steps), fi3_(card.fi3, card.dfi3, steps) {}

  Phases After(std::int64_t step) const { return {fi1_.After(step), fi2_.After(step), fi3_.After(step)}; }
  // The running sum of fi1, fi2 or fi3 (wave 0, 1, 2).
  const RepeatedSum* Sum(int wave) const { return wave == 0 ? &fi1_ : wave == 1 ? &fi2_ : &fi3_; }
  // The phases after steps first to first + n - 1, each kind in a block of
  // n, and the waves' arguments: each phase times its frequency q[wave][k].
  void Fill(std::int64_t first, int n, const double* const (&q)[3], double* phases, double* waves) const {
    const RepeatedSum* sums[3] = {&fi1_, &fi2_, &fi3_};
    for (int wave = 0; wave < 3; ++wave) {
      double* const phase = phases + wave * n;
      double* const argument = waves + wave * n;
      double base = 0, from = 0, increment = 0;
      if (sums[wave]->Linear(first, n, base, from, increment)) {
        PhasesAndWaveArguments(base, from, increment, q[wave], n, phase, argument);
      } else {
        sums[wave]->Fill(first, n, phase);
        WaveArguments(phase, q[wave], n, argument);
      }
    }
  }

 private:
  RepeatedSum fi1_, fi2_, fi3_;
};

// Steps whose samples are found at a time.
constexpr int kChunk = 64;

// Lines a pass may compute ahead of the line it writes, per thread: enough
// that the threads seldom reach the window's end and wait there for the
// writes (at 4 they did on 15 cores, each woken for a single line, and the
// layer took half as long again), few enough that the results of the lines
// in flight take little memory (up to 800 colours a line: 25 kB a thread).
constexpr int kLinesAheadPerThread = 8;

// One pass of the layer as lines of pixel steps: the columns of pass 1 or the
// rows of pass 2. Each line's phases are known from the start (PhaseSums), so
// the lines' pixels and, in pass 2, their star chances (each row's draws from
// the place in the random sequence where the row starts) are independent and
// computed on all threads, while the calling thread yields, writes each line,
// draws its stars and moves the random source on, in the scan's order. The
// lines' colours and last steps are kept only for the lines in flight, in
// places line % window.
class Pass {
 public:
  // firstStep: the steps before the pass's.
  Pass(Card& card, int deform, const PhaseSums& phases, std::int64_t firstStep)
      : card_(card), field_(card),
        sampling_{card.r1, card.r2, card.r3, card.sir2, card.vis2, card.Picture5.Width(), card.Picture5.Height()},
        deform_(deform), threads_(ThreadCount(card.threads)), window_(kLinesAheadPerThread * threads_),
        source_(card.Picture5), phases_(phases), firstStep_(firstStep),
        lines_(LoopCount(deform == 1 ? card.sir2 : card.vis2)),
        length_(LoopCount(deform == 1 ? card.vis2 : card.sir2)) {
    // Pixels off Picture2 (and in pass 2 off Picture6) are never shown.
    shownWidth_ = card.Picture2.Width();
    shownHeight_ = card.Picture2.Height();
    if (deform == 2) {
      shownWidth_ = std::max(shownWidth_, card.Picture6.Width());
      shownHeight_ = std::max(shownHeight_, card.Picture6.Height());
    }
    top_ = RGB(field_.ren, field_.grn, field_.bln);
    topFinite_ = std::isfinite(field_.ren) && std::isfinite(field_.grn) && std::isfinite(field_.bln);
    lastStep_.resize(static_cast<std::size_t>(std::min(window_, lines_)));
    frequency_.resize(static_cast<std::size_t>(lines_) + length_ + 2);
    coordinate_.resize(frequency_.size());
    for (std::size_t k = 0; k < frequency_.size(); ++k) {
      coordinate_[k] = static_cast<double>(k);
      frequency_[k] = FrequencyAt(coordinate_[k]);
    }
    if (deform == 2) {
      starRows_ = 0;
      while (starRows_ < lines_ && StarRow(starRows_)) ++starRows_;
      starsAt_.resize(static_cast<std::size_t>(starRows_));
      starsDone_.resize(static_cast<std::size_t>(starRows_));
      starsFrom_ = card.rnd;  // no draw comes between here and the pass
    }
    if (card.scaled) {
      scaledSource_ = &card.scaled->picture5;
      scaled_.emplace(ScaledWavePass{
          .sampling = {card.r1, card.r2, card.r3, card.sir2, card.vis2, scaledSource_->Width(), scaledSource_->Height()},
          .k = scaledSource_->Scale(),
          .phases = {phases.Sum(0), phases.Sum(1), phases.Sum(2)},
          .steps = Steps(card),
          .firstStep = firstStep,
          .length = length_,
          .down = deform == 1});
    }
  }

  // The steps of both passes.
  static std::int64_t Steps(const Card& card) {
    return 2 * static_cast<std::int64_t>(LoopCount(card.sir2)) * LoopCount(card.vis2);
  }
  std::int64_t StepsAfter() const { return firstStep_ + static_cast<std::int64_t>(lines_) * length_; }

  void Run() {
    // Every place is written before it is read: no need to clear.
    colours_.reset(new Colour[static_cast<std::size_t>(std::min(window_, lines_)) * static_cast<std::size_t>(length_)]);
    ReserveScaled();
    ComputeInOrder(
        lines_, threads_, [this](int line) { Compute(line); }, [this](int line) { Begin(line); },
        [this](int line) { Finish(line); }, window_);
    colours_.reset();
    scaledColours_.reset();
    (deform_ == 1 ? card_.i : card_.j) = lines_ + 1;  // the outer loop's end value
  }

  // The scaled copy's lines alone, for a card painted step by step: what Run
  // adds to them, from the same start.
  void RunScaled() {
    if (!scaled_) return;
    ReserveScaled();
    ComputeInOrder(
        lines_, threads_,
        [this](int line) {
          const Span span = SpanOf(line);
          ComputeScaled(line, span, ShadingOf(line, span));
        },
        [](int) {}, [this](int line) { FinishScaled(line); }, window_);
    scaledColours_.reset();
  }

 private:
  // Where a line in flight keeps its results.
  std::size_t PlaceOf(int line) const { return static_cast<std::size_t>(line % window_); }
  Colour* ColoursOf(int line) const { return colours_.get() + PlaceOf(line) * static_cast<std::size_t>(length_); }

  // Pass 1 runs down column i, pass 2 along row j: the pixel of a step.
  int ColumnOf(int line, int step) const { return deform_ == 1 ? line + 1 : step + 1; }
  int RowOf(int line, int step) const { return deform_ == 1 ? step + 1 : line + 1; }

  // Row line + 1 of pass 2 gives every pixel a star chance.
  bool StarRow(int line) const { return line + 1 < card_.vis2 / 3 + kTopBand; }

  // A line's steps: first those the top colour covers, then those that
  // sample the source, then those off the canvases (nothing to write).
  struct Span {
    int topUntil, hiddenFrom;
  };
  Span SpanOf(int line) const {
    // Along the line one coordinate grows from 1, the other stays.
    const bool down = deform_ == 1;
    const int fixed = line + 1, fixedExtent = down ? shownWidth_ : shownHeight_;
    const int alongExtent = down ? shownHeight_ : shownWidth_;
    const int hiddenFrom = fixed >= fixedExtent ? 0 : std::clamp(alongExtent - 1, 0, length_);
    const int topUntil = down ? std::min(kTopBand - 1, hiddenFrom) : fixed < kTopBand ? hiddenFrom : 0;
    return {topUntil, hiddenFrom};
  }

  // What the line's samples become, per RowShade.
  struct Shading {
    RowShade shade;
    bool plain;  // the sample itself
    FadeTable faded;
  };

  // What the line's sampled steps become.
  Shading ShadingOf(int line, const Span& span) const {
    Shading shading;
    if (span.topUntil >= span.hiddenFrom) return shading;  // nothing sampled
    shading.shade = deform_ == 1 ? RowShade{RowShade::kSample} : RowShadeOf(deform_, line + 1);
    // Pass 1 below the band, and pass 2 from where the top colour's weight
    // is 0 (s * 1 + t * 0 is s), write the sample itself: split and
    // composed again it is itself.
    shading.plain = shading.shade.kind == RowShade::kSample ||
                    (shading.shade.kind == RowShade::kFade && shading.shade.pr == 0 && topFinite_);
    if (!shading.plain && shading.shade.kind == RowShade::kFade) shading.faded = FadeTableOf(shading.shade);
    return shading;
  }

  void Compute(int line) {
    Colour* const out = ColoursOf(line);
    const Span span = SpanOf(line);
    std::fill(out, out + span.topUntil, top_);
    const Shading shading = ShadingOf(line, span);
    for (int first = span.topUntil; first < span.hiddenFrom; first += kChunk) {
      SampleChunk(line, first, std::min(kChunk, span.hiddenFrom - first), shading, out + first);
    }
    if (scaled_) ComputeScaled(line, span, shading);
    if (deform_ == 2 && line < starRows_) TakeStarChances(line);
    if (length_ > 0) {
      const int last = length_ - 1;
      lastStep_[PlaceOf(line)] =
          StepFrom(field_, phases_.After(firstStep_ + static_cast<std::int64_t>(line) * length_ + last), ColumnOf(line, last),
                   RowOf(line, last), deform_, source_);
    }
  }

  // Steps first to first + n - 1 of the line: their phases, sines and
  // samples, shaded into out.
  void SampleChunk(int line, int first, int n, const Shading& shading, Colour* out) const {
    alignas(32) double phases[3 * kChunk], waves[3 * kChunk];
    alignas(32) double waveSines[3 * kChunk], phaseSines[3 * kChunk], phaseCosines[3 * kChunk];
    double fixedCoordinate[kChunk], fixedFrequency[kChunk];
    alignas(32) int index[kChunk];
    const int fixed = line + 1, along = first + 1;
    std::fill(fixedCoordinate, fixedCoordinate + n, coordinate_[fixed]);
    std::fill(fixedFrequency, fixedFrequency + n, frequency_[fixed]);
    const double* const alongFrequency = frequency_.data() + along;
    const double* const sumFrequency = frequency_.data() + fixed + along;  // of i + j
    const bool down = deform_ == 1;
    const double* const qi = down ? fixedFrequency : alongFrequency;
    const double* const qj = down ? alongFrequency : fixedFrequency;
    phases_.Fill(firstStep_ + static_cast<std::int64_t>(line) * length_ + first + 1, n, {qi, qj, sumFrequency}, phases,
                 waves);
    SinMany(waves, waveSines, 3 * static_cast<std::size_t>(n));
    SinCosMany(phases, phaseSines, phaseCosines, 3 * static_cast<std::size_t>(n));
    const double* const alongCoordinate = coordinate_.data() + along;
    const WaveSteps steps{n,         down ? fixedCoordinate : alongCoordinate, down ? alongCoordinate : fixedCoordinate,
                          waveSines, phaseSines, phaseCosines};
    SampleIndices(sampling_, steps, index);
    ShadeSamples(source_.Pixels(), index, n, shading, out);
  }

  // The colours of the samples of source at index (-1: off the source).
  void ShadeSamples(const std::uint32_t* source, const int* index, int n, const Shading& shading, Colour* out) const {
    for (int k = 0; k < n; ++k) {
      const int at = index[k];
      const Colour sample = at >= 0 ? static_cast<Colour>(source[at]) : -1;
      if (sample >= 0 && sample <= 0xffffff) {
        const FadeTable& faded = shading.faded;
        out[k] = shading.plain ? sample
                               : faded[0][sample & 0xff] | faded[1][(sample >> 8) & 0xff] | faded[2][sample >> 16];
        continue;
      }
      const Shade s = ShadeOf(sample, field_, shading.shade);
      out[k] = RGB(s.re, s.gr, s.bl);
    }
  }

  // What each component value becomes in a faded row, per component, placed
  // where it goes in a packed colour: ShadeOf a grey of that value (whose
  // split components are the value itself), composed.
  FadeTable FadeTableOf(const RowShade& shade) const {
    FadeTable faded;
    const double keep = 1 - shade.pr;
    const double red = field_.ren * shade.pr, green = field_.grn * shade.pr, blue = field_.bln * shade.pr;
    for (int v = 0; v < 256; ++v) {
      const double plain = v;
      const Colour c = RGB(plain * keep + red, plain * keep + green, plain * keep + blue);
      faded[0][v] = c & 0xff;
      faded[1][v] = c & 0xff00;
      faded[2][v] = c & 0xff0000;
    }
    return faded;
  }

  // Row line + 1's draws, one per pixel, from where the row starts in the
  // random sequence: the columns that draw a star, and where the row leaves
  // the sequence.
  void TakeStarChances(int line) {
    RandomSource rnd = starsFrom_;
    rnd.Skip(static_cast<std::uint64_t>(line) * static_cast<std::uint64_t>(length_));
    const StarOdds odds(line + 1);
    std::vector<int>& stars = starsAt_[static_cast<std::size_t>(line)];
    for (int step = 0; step < length_; ++step) {
      if (odds.Drawn(rnd.Next())) stars.push_back(step + 1);
    }
    starsDone_[static_cast<std::size_t>(line)] = rnd;
  }

  void Begin(int line) {
    (deform_ == 1 ? card_.i : card_.j) = line + 1;
    card_.runtime.Yield();
  }

  // The scaled copy's colours of a line in flight: k device lines of k
  // pixels a step.
  std::size_t ScaledLength() const { return static_cast<std::size_t>(scaled_->k) * scaled_->k * length_; }
  Colour* ScaledColoursOf(int line) const { return scaledColours_.get() + PlaceOf(line) * ScaledLength(); }
  void ReserveScaled() {
    if (scaled_) scaledColours_.reset(new Colour[static_cast<std::size_t>(std::min(window_, lines_)) * ScaledLength()]);
  }

  // The line's device pixels: the top colour's, then those sampled.
  void ComputeScaled(int line, const Span& span, const Shading& shading) const {
    const int k = scaled_->k;
    Colour* const out = ScaledColoursOf(line);
    for (int d = 0; d < k; ++d) {
      Colour* const device = out + static_cast<std::size_t>(d) * k * length_;
      std::fill(device, device + k * span.topUntil, top_);
    }
    if (span.topUntil >= span.hiddenFrom) return;
    const std::uint32_t* const source = scaledSource_->Pixels();
    ComputeScaledWaveLine(
        *scaled_, line, span.topUntil, span.hiddenFrom,
        [&](const int* index, int n, Colour* colours) { ShadeSamples(source, index, n, shading, colours); }, out);
  }

  // Writes the line's device pixels: the columns of pass 1 on Picture2's
  // copy, the rows of pass 2 on Picture2's and Picture6's.
  void FinishScaled(int line) const {
    const int k = scaled_->k;
    const Colour* const colours = ScaledColoursOf(line);
    const std::size_t deviceLength = static_cast<std::size_t>(k) * length_;
    for (int d = 0; d < k; ++d) {
      const Colour* const device = colours + static_cast<std::size_t>(d) * deviceLength;
      const int fixed = k * (line + 1) + d;  // device column (pass 1) or row (pass 2)
      if (deform_ == 1) {
        ScaledCanvas& picture2 = card_.scaled->picture2;
        if (fixed >= picture2.Width()) continue;
        const int rows = std::min(static_cast<int>(deviceLength), picture2.Height() - k);
        for (int a = 0; a < rows; ++a) picture2.Row(k + a)[fixed] = PixelOf(device[a]);
        continue;
      }
      for (ScaledCanvas* canvas : {&card_.scaled->picture2, &card_.scaled->picture6}) {
        if (fixed >= canvas->Height()) continue;
        const int columns = std::min(static_cast<int>(deviceLength), canvas->Width() - k);
        std::uint32_t* const row = canvas->Row(fixed) + k;
        for (int a = 0; a < columns; ++a) row[a] = PixelOf(device[a]);
      }
    }
  }

  void Finish(int line) {
    const Colour* colours = ColoursOf(line);
    if (scaled_) FinishScaled(line);
    if (deform_ == 1) {
      card_.Picture2.PSetRun(line + 1, 1, 0, 1, colours, length_);
    } else {
      card_.Picture2.PSetRun(1, line + 1, 1, 0, colours, length_);
      card_.Picture6.PSetRun(1, line + 1, 1, 0, colours, length_);
      // A star lies wholly in rows above the chance's, which the row just
      // written does not touch: the stars may follow the whole row.
      if (line < starRows_) {
        for (const int column : starsAt_[static_cast<std::size_t>(line)]) {
          card_.i = column;
          DrawStar(card_);
        }
        card_.rnd = starsDone_[static_cast<std::size_t>(line)];
      }
    }
    // The card state as the line's last step leaves it, then the inner loop's
    // end value.
    if (length_ > 0) Leave(card_, lastStep_[PlaceOf(line)]);
    (deform_ == 1 ? card_.j : card_.i) = length_ + 1;
  }

  Card& card_;
  const WaveField field_;
  const WaveSampling sampling_;
  const int deform_;
  const int threads_;
  const int window_;  // lines in flight at most
  const Canvas& source_;
  const PhaseSums& phases_;
  const std::int64_t firstStep_;
  const int lines_, length_;
  int shownWidth_ = 0, shownHeight_ = 0;
  Colour top_ = 0;
  bool topFinite_ = true;
  std::vector<double> coordinate_;  // k as a double, for every k a pixel needs
  std::vector<double> frequency_;   // FrequencyAt(k)
  int starRows_ = 0;                // pass 2's first rows, those with star chances
  RandomSource starsFrom_;          // where the first of them starts
  std::vector<std::vector<int>> starsAt_;  // per star row: the columns that draw a star
  std::vector<RandomSource> starsDone_;    // per star row: where it leaves the sequence
  std::vector<StepOutcome> lastStep_;      // per line in flight: its last step
  std::unique_ptr<Colour[]> colours_;      // per line in flight: its colours, while the pass runs
  // At a card's scale: the pass in device pixels, its source, and per line
  // in flight its device pixels.
  std::optional<ScaledWavePass> scaled_;
  const ScaledCanvas* scaledSource_ = nullptr;
  std::unique_ptr<Colour[]> scaledColours_;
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
    // The scaled copy's lines of each pass first, from the state before
    // it: the stars land on them after.
    std::optional<PhaseSums> phases;
    if (card.scaled) phases.emplace(card, Pass::Steps(card));
    const std::int64_t secondStep = static_cast<std::int64_t>(LoopCount(card.sir2)) * LoopCount(card.vis2);
    if (phases) Pass(card, 1, *phases, 0).RunScaled();
    card.deform = 1;
    for (card.i = 1; card.i <= card.sir2; ++card.i) {
      card.runtime.Yield();
      for (card.j = 1; card.j <= card.vis2; ++card.j) WarpPixel(card);
    }
    SetPictureOf(card, card.Picture5, card.Picture2);
    WritePendingNotice(card);
    if (phases) Pass(card, 2, *phases, secondStep).RunScaled();
    card.deform = 2;
    for (card.j = 1; card.j <= card.vis2; ++card.j) {
      card.runtime.Yield();
      for (card.i = 1; card.i <= card.sir2; ++card.i) WarpPixel(card);
    }
    return;
  }

  const PhaseSums phases(card, Pass::Steps(card));
  Pass first(card, 1, phases, 0), second(card, 2, phases, first.StepsAfter());
  card.deform = 1;
  first.Run();
  SetPictureOf(card, card.Picture5, card.Picture2);
  WritePendingNotice(card);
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
