// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/paint_setting.h"

#include <QSettings>
#include <QString>

#include "app/paced_painting.h"
#include "output/settings_text.h"

namespace lumigram {

double LoadPaintSeconds(const std::filesystem::path& file) {
  if (!SettingsFileProblem(file).empty()) return kDefaultPaintSeconds;  // said where the card's settings are read
  const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  bool number = false;
  const double seconds = settings.value("paint/seconds").toDouble(&number);
  return number && seconds >= 0 && seconds <= kMaxPaintSeconds ? seconds : kDefaultPaintSeconds;
}

}  // namespace lumigram
