#include "layers/greeting.h"

#include <string_view>

#include "card/card.h"

namespace lumigram {

namespace {

constexpr float kLeftMargin = 20;
constexpr double kLineSize = 20, kSignatureSize = 10;  // points

void PrintAt(Canvas& canvas, float y, std::string_view text) {
  canvas.CurrentX = kLeftMargin;
  canvas.CurrentY = y;
  canvas.Print(text);
}

}  // namespace

void WriteGreeting(Card& card) {
  Canvas& canvas = card.Picture6;
  canvas.FontBold = true;
  canvas.FontName = kGreetingFont;
  canvas.FontSize = kLineSize;
  canvas.ForeColor = kGreetingInk;
  PrintAt(canvas, 470, card.t4);
  PrintAt(canvas, 500, card.greeting);
  PrintAt(canvas, 530, card.t5);
  canvas.FontSize = kSignatureSize;
  canvas.FontBold = false;
  PrintAt(canvas, 570, kSignatureText);
}

}  // namespace lumigram
