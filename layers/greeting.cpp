#include "layers/greeting.h"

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

std::vector<PrintedLine> GreetingLines(std::string_view friendName, std::string_view greeting,
                                        std::string_view ownName) {
  const FontSpec line{kGreetingFont, kLineSize, true}, signature{kGreetingFont, kSignatureSize, false};
  return {{470, std::string(friendName), line},
          {500, std::string(greeting), line},
          {530, std::string(ownName), line},
          {570, kSignatureText, signature}};
}

void WriteGreeting(Card& card) {
  Canvas& canvas = card.Picture6;
  canvas.ForeColor = kGreetingInk;
  for (const PrintedLine& line : GreetingLines(card.t4, card.greeting, card.t5)) {
    canvas.FontName = line.font.name;
    canvas.FontSize = line.font.sizePoints;
    canvas.FontBold = line.font.bold;
    PrintAt(canvas, line.y, line.text);
  }
}

}  // namespace lumigram
