// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/save_card.h"

#include <string>

#include <QCoreApplication>
#include <QString>

#include "card/card.h"
#include "platform/files/atomic_file.h"
#include "platform/qt/image_file.h"

namespace lumigram {

namespace {

// More cards than anyone paints in one second; past it the save fails.
constexpr int kMostCardsPerName = 1000;

std::filesystem::path CandidatePath(const Card& card, int k) {
  // A copy, since the appends below change it. The first candidate has no number, so k = 2 gives
  // the first suffix, "-2".
  std::string name = card.imeslike;
  if (k > 1) name.append("-").append(std::to_string(k));
  return card.folder / name.append(".bmp");
}

}  // namespace

std::filesystem::path SavedCardPath(const Card& card) { return CandidatePath(card, 1); }

std::filesystem::path SaveCard(const Card& card) {
  std::string bytes;
  try {
    // Encoded once before the loop: the same bytes are written to a free name and compared with
    // the files already there.
    bytes = EncodeImage(card.Picture6.Image(), ImageFormat::Bmp);
  } catch (const std::exception& error) {
    throw FileError(SavedCardPath(card), error.what());
  }
  for (int k = 1; k <= kMostCardsPerName; ++k) {
    const std::filesystem::path file = CandidatePath(card, k);
    // Trying to create the file is itself the test for a free name, so there is no gap between a
    // check and the write in which another program could take it.
    if (WriteNewFileAtomically(file, bytes) == NewFile::kWritten) return file;
    if (ReadRegularFile(file, bytes.size()) == bytes) return file;  // this card, saved before
  }
  // The message names the last candidate tried, ending in "-1000.bmp", while the error carries the
  // first one.
  const std::string last = CandidatePath(card, kMostCardsPerName).filename().string();
  throw FileError(SavedCardPath(card), QCoreApplication::translate("SaveCard", "it and the names up to %1 all hold other "
                                                                               "cards; move some away")
                                           .arg(QString::fromStdString(last))
                                           .toStdString());
}

}  // namespace lumigram
