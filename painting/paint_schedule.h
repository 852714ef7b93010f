// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing of a painting that people watch. The window and the film give
// each part of the card its share of one timeline, so that every part is seen
// however fast the machine paints: the strip, the dabs, the trails, the wave
// across the columns and down the rows, the bubbles, the tree. The moment of a
// yield follows from the painting's own progress (its stage and how many of
// the stage's yields have passed), never from a clock, so a card has the same
// moments on every machine and in every host.
//
// A host shows the picture of a yield (card/watched_picture.h) until that
// yield's moment. The whole strip is seen for a while before the first dab,
// and the finished tree before the text: the host paints the picture
// (PaintPicture), shows it until AtPictureFinished, the timeline's end, and
// then writes the text (PaintGreeting), which has no yield of its own.
#pragma once

#include <array>

namespace lumigram {

struct Card;

class PaintSchedule {
 public:
  // Parts of the timeline, in the order they are painted.
  enum class Part { kStrip, kDabs, kTrails, kColumns, kRows, kBubbles, kTree };
  static constexpr int kParts = 7;

  // A timeline of `seconds` (> 0) from the strip's first yield to the
  // finished card.
  explicit PaintSchedule(double seconds);

  // Forgets the card before: the next yield is a new card's.
  void Restart();

  // Called once at every yield of card: the moment on the timeline, in
  // seconds from its start, that the painting has reached. Never less than
  // the moment before (of the same card), never more than seconds().
  double AtYield(const Card& card);

  // The picture is painted but for its text: the end of the timeline.
  double AtPictureFinished();

  // How long the finished tree is seen before the text, on this timeline: a
  // host that has fallen behind it still shows the tree that long.
  double FinishedTreeSeconds() const;

  double seconds() const { return seconds_; }

  // Where a part starts on a timeline of 1.
  static double StartOf(Part part);

 private:
  double seconds_;
  int part_ = -1;  // the part of the last yield; -1 before the first
  int done_ = 0;   // yields of that part before the last one
  double reached_ = 0;
};

}  // namespace lumigram
