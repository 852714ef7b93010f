// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/card_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/files/atomic_file.h"
#include "platform/qt/qt_image.h"

namespace lumigram {

std::string CardPdfTitle(std::string_view friendName, std::string_view ownName) {
  return "Card for " + std::string(friendName) + " from " + std::string(ownName);
}

std::string EncodeCardPdf(const Raster& card, std::string_view title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner scope ends the painter first and then the writer, which completes the document in
    // the buffer before its bytes are taken below.
    QPdfWriter pdf(&buffer);
    // The length is passed because a string_view need not end in a null character.
    pdf.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
    pdf.setCreator("Lumigram");
    pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(kCardPagePointsWide, kCardPagePointsHigh), QPageSize::Point),
                                  QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
    // One device unit per pixel of the card, which fills the page exactly.
    pdf.setResolution(static_cast<int>(card.width * 72 / kCardPagePointsWide));
    // The painter starts last because page size, margins and resolution must be set before
    // painting begins. At 72 points an inch, a card 800 pixels wide on a page 360 points wide
    // would give 160 units an inch.
    QPainter painter(&pdf);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);  // Flate, not JPEG
    painter.drawImage(QRectF(0, 0, card.width, card.height), ToQImage(card));
  }
  return buffer.data().toStdString();
}

void WriteCardPdf(const Raster& card, std::string_view title, const std::filesystem::path& path) {
  // The whole document is encoded before the write starts, so an exception while encoding leaves
  // path untouched.
  WriteFileAtomically(path, EncodeCardPdf(card, title));
}

}  // namespace lumigram
