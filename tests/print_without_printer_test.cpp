// SPDX-License-Identifier: GPL-3.0-or-later
// Printing with no printer set up: CUPS is pointed at a socket that does not
// exist, which is what a machine without a print server looks like. A program
// of its own, because libcups reads CUPS_SERVER once per process.
#include <gtest/gtest.h>

#include <cstdlib>

#include "card/card.h"
#include "output/output_error.h"
#include "output/print_card.h"
#include "tests/output_support.h"
#include "harness/scripted_runtime.h"

namespace lumigram {
namespace {

TEST(PrintWithoutPrinter, SaysSoAndChangesNothing) {
  setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  testing::TempHome home;
  testing::ScriptedRuntime runtime;
  Card card{runtime, nullptr, home.path() / "wimgx"};
  testing::PaintSample(card.Picture6);
  const Raster before = card.Picture6.Image();

  try {
    PrintCard(card);
    FAIL() << "printing without a printer must fail";
  } catch (const OutputError& error) {
    EXPECT_NE(std::string(error.what()).find("no default printer"), std::string::npos) << error.what();
  }

  EXPECT_TRUE(card.Picture6.Image() == before);
  EXPECT_FALSE(card.Picture6.Picture().has_value()) << "no background picture was set";
  EXPECT_FALSE(std::filesystem::exists(home.path() / "baza-slik")) << "no print image was written";
}

}  // namespace
}  // namespace lumigram
