// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the card: straight to the default printer, or on a printer and
// paper the user chose in the print dialog.
#pragma once

#include <QRectF>

#include <string>

class QImage;
class QPrinter;

namespace lumigram {

struct Card;

// Where the card stands on printer's page, in its device pixels from the
// paper's top left: 1500 twips (1500/1440 inch) from the left and top edges,
// 8000 x 6000 twips in size; with fitToPage the largest rectangle of the
// card's shape inside the page's printable area, centred on it.
QRectF CardRectOnPage(const QPrinter& printer, bool fitToPage);

// The scale the card is printed at on printer: the smallest that reaches
// 300 dpi at the size CardRectOnPage gives it (output/sharp_card.h).
int PrintScaleOn(const QPrinter& printer, bool fitToPage);

// Draws card as one page on printer at CardRectOnPage (without loss where
// the printer takes it so) and ends the document. Throws OutputError when
// the printer does not start or take the page.
void DrawCardPage(QPrinter& printer, const QImage& card, bool fitToPage);

// Prints one page on printer: writes Picture6 as a BMP to PrintImagePath (its
// folders are created when missing), loads it back as Picture6's background
// picture (so that Cls shows the printed card from now on) and draws that
// card with DrawCardPage at PrintScaleOn (CardAtScale). Throws OutputError
// (printer) or FileError.
void PrintCardOn(Card& card, QPrinter& printer, bool fitToPage);

// PrintCardOn the system's default printer at the card's own place and size;
// returns the printer's name. Checks for a default printer first: without one
// nothing is written or changed.
std::string PrintCard(Card& card);

}  // namespace lumigram
