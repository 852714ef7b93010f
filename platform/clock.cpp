// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <ctime>

namespace lumigram {

// Turns one whole-second clock reading into local calendar fields, using a caller-owned tm.
DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);  // the same, arguments swapped
#else
  localtime_r(&now, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace lumigram
