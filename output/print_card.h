// Printing the card on the default printer.
#pragma once

namespace lumigram {

struct Card;

// Prints one page: writes Picture6 as a BMP to PrintImagePath (its folders are
// created when missing), loads it back as Picture6's background picture (so
// that Cls shows the printed card from now on) and draws it on the system's
// default printer 1500 twips (1500/1440 inch) from the paper's left and top
// edges, 8000 x 6000 twips in size. Checks for a default printer first: without
// one nothing is written or changed. Throws OutputError (printer) or FileError.
void PrintCard(Card& card);

}  // namespace lumigram
