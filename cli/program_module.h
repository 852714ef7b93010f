// SPDX-License-Identifier: GPL-3.0-or-later
// The C face of lumigram-card's program module: all of lumigram-card but
// --version, with Qt and the card engine. The executable lumigram-card
// (launcher.cpp) links no Qt library, answers --version itself and loads the
// module for everything else.
#pragma once

// The module shows this and nothing else.
#define LUMIGRAM_CARD_API __attribute__((visibility("default")))

extern "C" {

// The program, as main: the command line as given; returns the exit status.
LUMIGRAM_CARD_API int lumigram_card_main(int argc, char** argv);
}

// The entry's name, for dlsym.
inline constexpr char kProgramEntry[] = "lumigram_card_main";
