// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/card_settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <string>

#include "output/output_error.h"
#include "output/settings_text.h"
#include "platform/files/folders.h"
#include "platform/whole_number.h"

namespace lumigram {

namespace {

// Reads and writes the greeting's year, text and language as three keys of the [card] group of an
// INI file. Loading and storing both ask SettingsFileProblem about the file first, then open it
// through QSettings. A part that is not set stays an empty optional in GreetingChoice, and storing
// it removes its key. Loading is strict: a year or language it cannot use throws and is not
// replaced by a default.
constexpr char kYearKey[] = "card/year";
constexpr char kGreetingKey[] = "card/greeting";
constexpr char kLanguageKey[] = "card/language";

QString SettingsName(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// A value as text; the INI format splits an unquoted value at its commas into
// a list, which is joined back.
std::string Text(const QVariant& value) {
  // "Peace, joy" without quotes arrives as a list of two and is joined to "Peace, joy" again. The
  // space after the comma is always put in, so "Peace,joy" reads the same; a quoted value arrives
  // as one string and keeps its spacing.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ").toStdString();
  return value.toString().toStdString();
}

}  // namespace

std::optional<int> ParseGreetingYear(std::string_view text) {
  const std::optional<long long> year = WholeNumber(text, kMinGreetingYear, kMaxGreetingYear);
  if (!year) return std::nullopt;
  return static_cast<int>(*year);
}

GreetingChoice LoadGreetingChoice(const std::filesystem::path& file) {
  // An empty string means no problem. QSettings itself throws nothing for a file it cannot read,
  // so without this test such a file would look like one with no settings.
  if (const std::string problem = SettingsFileProblem(file); !problem.empty()) throw OutputError(problem);
  const QSettings settings(SettingsName(file), QSettings::IniFormat);
  GreetingChoice choice;
  // A missing key, an empty value and one of spaces alone all end up as empty text here, which
  // leaves the year unset; spaces around a year are dropped.
  const std::string year = QString::fromStdString(Text(settings.value(kYearKey))).trimmed().toStdString();
  if (!year.empty()) {
    choice.year = ParseGreetingYear(year);
    if (!choice.year) {
      // The four values go into one arg call, which fills the places in a single pass; chained
      // calls would take a "%3" inside the user's own value for a place to fill. That call takes
      // strings, hence QString::number.
      throw OutputError(QCoreApplication::translate("CardSettings",
                                                    "the setting card/year in %1 is \"%2\", not a year from %3 to "
                                                    "%4. Correct it or leave it empty for the coming New Year.")
                            .arg(QString::fromStdString(DisplayName(file)), QString::fromStdString(year),
                                 QString::number(kMinGreetingYear), QString::number(kMaxGreetingYear))
                            .toStdString());
    }
  }
  // Tests for the key and not for its text: "greeting=" with nothing after it is a choice of an
  // empty line, while a missing key leaves the text unset.
  if (settings.contains(kGreetingKey)) choice.text = Text(settings.value(kGreetingKey));
  const std::string language = QString::fromStdString(Text(settings.value(kLanguageKey))).trimmed().toStdString();
  if (!language.empty()) {
    const GreetingLanguage* found = FindGreetingLanguage(language);
    if (!found) {
      const QString value = QString::fromStdString(language);
      const QString codes = QString::fromStdString(GreetingLanguageCodes());
      const QString message = QCoreApplication::translate("CardSettings",
                                                          "the setting card/language in %1 is \"%2\", not a "
                                                          "language of the card's greeting. Choose one of %3, or "
                                                          "leave it empty for English.")
                                  .arg(QString::fromStdString(DisplayName(file)), value, codes);
      // The same problem worded without the file's name and as a full sentence, for a card that is
      // painted in English all the same. Both texts travel in the one error.
      const QString sentence = QCoreApplication::translate("CardSettings",
                                                           "The setting card/language is \"%1\", not a language of "
                                                           "the card's greeting. This card greets in English. Choose "
                                                           "one of %2, or leave it empty for English.")
                                   .arg(value, codes);
      throw OutputError(message.toStdString(), {sentence.toStdString(), "", kLanguageKey, false});
    }
    // Takes the code from the language found, not the text typed in the file, so later code sees
    // the list's own spelling.
    choice.language = std::string(found->code);
  }
  return choice;
}

void StoreGreetingChoice(const GreetingChoice& choice, const std::filesystem::path& file) {
  if (const std::string problem = SettingsFileProblem(file); !problem.empty()) throw OutputError(problem);
  QSettings settings(SettingsName(file), QSettings::IniFormat);
  // The year is written as given, so it should already lie in the range that ParseGreetingYear
  // accepts; loading refuses any other.
  if (choice.year) {
    settings.setValue(kYearKey, *choice.year);
  } else {
    settings.remove(kYearKey);
  }
  if (choice.text) {
    settings.setValue(kGreetingKey, QString::fromStdString(*choice.text));
  } else {
    settings.remove(kGreetingKey);
  }
  if (choice.language) {
    settings.setValue(kLanguageKey, QString::fromStdString(*choice.language));
  } else {
    settings.remove(kLanguageKey);
  }
  // Writes the file now. Without it QSettings would write later, and the status read next could
  // not yet tell of a failed write.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw OutputError(SettingsNotWritten(DisplayName(file)));
  }
}

}  // namespace lumigram
