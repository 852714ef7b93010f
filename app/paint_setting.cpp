// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_setting.h"

#include <QSettings>
#include <QString>

#include "app/paced_painting.h"
#include "output/output_error.h"
#include "output/settings_text.h"

namespace lumigram {

namespace {

// Reads and writes one number in an INI settings file: reading falls back to a default, a failed
// write throws.
constexpr char kKey[] = "paint/seconds";

}  // namespace

double LoadPaintSeconds(const std::filesystem::path& file) {
  if (!SettingsFileProblem(file).empty()) return kDefaultPaintSeconds;  // said where the card's settings are read
  const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  bool number = false;
  const double seconds = settings.value(kKey).toDouble(&number);
  // A NaN fails both comparisons and so gives the default; 600 is still accepted, 600.5 is not.
  return number && seconds >= 0 && seconds <= kMaxPaintSeconds ? seconds : kDefaultPaintSeconds;
}

}  // namespace lumigram

namespace lumigram {

void StorePaintSeconds(double seconds, const std::filesystem::path& file) {
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  settings.setValue(kKey, seconds);
  // setValue alone changes only memory; sync writes now, so that status can tell of a failure
  // before the return.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw OutputError(SettingsNotWritten(file.string()));
  }
}

}  // namespace lumigram
