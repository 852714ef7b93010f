// SPDX-License-Identifier: GPL-3.0-or-later
#include "layers/greeting.h"

#include "card/card.h"
#include "palette/personal_seed.h"

namespace lumigram {

namespace {

constexpr float kLeftMargin = 20;
constexpr double kLineSize = 20, kSignatureSize = 10;  // points

// Sets both coordinates anew, so a line's place does not depend on where an earlier print left
// them.
void PrintAt(Card& card, Canvas& canvas, float y, std::string_view text) {
  canvas.CurrentX = kLeftMargin;
  canvas.CurrentY = y;
  Print(card, canvas, text);
}

}  // namespace

// Both CardTexts and WriteGreeting take their lines from here, so a changed text, font or order
// reaches both alike. The views are copied into strings, so the result may outlive the arguments.
std::vector<PrintedLine> GreetingLines(std::string_view friendName, std::string_view greeting,
                                        std::string_view ownName) {
  const FontSpec line{kGreetingFont, kLineSize, true}, signature{kGreetingFont, kSignatureSize, false};
  return {{470, std::string(friendName), line},
          {500, std::string(greeting), line},
          {530, std::string(ownName), line},
          {570, kSignatureText, signature}};
}

std::vector<TextLine> CardTexts(std::string_view friendName, std::string_view greeting, std::string_view ownName,
                                int scale) {
  std::vector<TextLine> lines{{kWorkingNotice, FontSpec{"", kWorkingNoticeSize, false}}};
  // The loop keeps the returned vector alive and owns it alone, so its strings can be moved out.
  for (PrintedLine& line : GreetingLines(friendName, greeting, ownName)) {
    lines.push_back({std::move(line.text), std::move(line.font)});
  }
  if (scale > 1) {
    // Taken before the loop, which appends to the same vector and would otherwise never end: at
    // scale 2, entries 0 to 4 gain scaled copies at 5 to 9.
    const std::size_t logical = lines.size();
    for (std::size_t k = 0; k < logical; ++k) {
      TextLine scaled = lines[k];
      scaled.font.scale = scale;
      lines.push_back(std::move(scaled));
    }
  }
  return lines;
}

void WriteGreeting(Card& card) {
  Canvas& canvas = card.Picture6;
  canvas.ForeColor = kGreetingInk;
  for (const PrintedLine& line : GreetingLines(card.t4, card.greeting, card.t5)) {
    // Set for each line, since the signature's size and weight differ; the canvas keeps them
    // afterwards.
    canvas.FontName = line.font.name;
    canvas.FontSize = line.font.sizePoints;
    canvas.FontBold = line.font.bold;
    PrintAt(card, canvas, line.y, line.text);
  }
}

}  // namespace lumigram
