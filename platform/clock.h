// SPDX-License-Identifier: GPL-3.0-or-later
// The system clock.
#pragma once

#include "platform/runtime.h"

namespace lumigram {

// Local date and time of day, both from one reading of the clock.
DateTime LocalNow();

}  // namespace lumigram
