#include "cli/card_names.h"

#include "palette/personal_seed.h"

namespace lumigram {

std::string NamesProblem(const std::string& friendName, const std::string& ownName) {
  if (CodePoints(friendName + ownName).size() <= kMaxJoinedNames) return {};
  return "the two names together are longer than " + std::to_string(kMaxJoinedNames) + " characters; shorten them";
}

}  // namespace lumigram
