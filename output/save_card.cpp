#include "output/save_card.h"

#include "card/card.h"
#include "platform/image_file.h"

namespace lumigram {

std::filesystem::path SavedCardPath(const Card& card) { return card.folder / (card.imeslike + ".bmp"); }

void SaveCard(const Card& card) { SavePicture(card.Picture6.Image(), SavedCardPath(card)); }

}  // namespace lumigram
