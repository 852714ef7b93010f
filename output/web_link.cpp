// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/web_link.h"

#include <QSettings>
#include <QString>

#include "card/greeting_year.h"
#include "output/output_error.h"
#include "output/settings_text.h"

namespace lumigram {

namespace {

// application/x-www-form-urlencoded, as the browser's URLSearchParams writes it.
std::string FormEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : text) {
    // Where char is signed, bytes from 0x80 up are negative, and kHex[c >> 4] would index before
    // the table; as unsigned, 0xC3 gives "C" and "3".
    const auto c = static_cast<unsigned char>(ch);
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                      c == '-' || c == '.' || c == '_';
    if (kept) {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

}  // namespace

constexpr char kWebUrlKey[] = "web/url";

std::string WebPageAddress(const std::filesystem::path& file) {
  if (!SettingsFileProblem(file).empty()) return {};  // said where the card's settings are read
  const QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  QString url = settings.value(kWebUrlKey).toString().trimmed();
  // WebLink appends its own "#to=", so a fragment left here would put a second "#" into the link.
  url.truncate(url.indexOf('#') < 0 ? url.size() : url.indexOf('#'));
  // Tested after trimming; any other scheme, or a missing key, gives the empty string that stands
  // for no link.
  const bool web = url.startsWith("https://", Qt::CaseInsensitive) || url.startsWith("http://", Qt::CaseInsensitive);
  return web ? url.toStdString() : std::string();
}

bool IsWebPageAddress(std::string_view address) {
  const QString url = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
  return (url.startsWith("https://", Qt::CaseInsensitive) || url.startsWith("http://", Qt::CaseInsensitive)) &&
         !url.contains(' ') && url.indexOf('/', url.indexOf("//") + 2) != url.indexOf("//") + 2;
}

void StoreWebPageAddress(std::string_view address, const std::filesystem::path& file) {
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  if (address.empty()) {
    settings.remove(kWebUrlKey);
  } else {
    settings.setValue(kWebUrlKey, QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
  }
  // QSettings writes lazily, so the status tells nothing about the file until sync() has tried to
  // write it. Left to the destructor, a failed write could not be thrown to the caller.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw OutputError(SettingsNotWritten(file.string()));
  }
}

// The page must come without a fragment, as WebPageAddress returns it. Both names are written even
// when empty, giving "#to=&from=", while a year of 0 or less and the default language add nothing.
std::string WebLink(std::string_view page, std::string_view friendName, std::string_view ownName, int year,
                    std::string_view language) {
  std::string link = std::string(page) + "#to=" + FormEncoded(friendName) + "&from=" + FormEncoded(ownName);
  if (year > 0) link += "&year=" + std::to_string(year);
  if (!language.empty() && language != kDefaultGreetingLanguage) link += "&lang=" + FormEncoded(language);
  return link;
}

}  // namespace lumigram
