// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/settings_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include <QCoreApplication>
#include <QString>

#include "platform/files/atomic_file.h"
#include "platform/files/picture_files.h"

namespace lumigram {

namespace {

// Judges whether a text can be read as INI settings, and words the reasons why not.
// SettingsTextProblem checks the size, then the bytes, then each trimmed line, and answers with
// the first problem it meets or an empty string. SettingsFileProblem works on the path instead and
// reads no contents, while IsPasswordKey looks only at a key's name. Nothing here keeps state
// between calls.
std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Expects a trimmed line. "[]" fails for want of a name and "[a]" passes; "=5" fails, as nothing
// stands before the equals sign, while "key=" passes.
bool IsSettingsLine(std::string_view line) {
  if (line.empty() || line.front() == ';' || line.front() == '#') return true;
  if (line.front() == '[') return line.back() == ']' && line.size() > 2;
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && !Trimmed(line.substr(0, equals)).empty();
}

// UTF-8 without NUL and without control characters but tab, CR and LF.
bool IsText(std::string_view text) {
  std::size_t k = 0;
  while (k < text.size()) {
    const auto c = static_cast<unsigned char>(text[k]);
    if (c < 0x80) {
      if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f) return false;
      ++k;
      continue;
    }
    const int more = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : -1;
    // The bytes left, the lead byte included, must outnumber those that have to follow it: 0xe2
    // needs two more, so with only 2 bytes left (2 <= 2) the character is cut off. A stray
    // following byte such as 0x80 has more at -1.
    if (more < 0 || text.size() - k <= static_cast<std::size_t>(more)) return false;
    for (int m = 1; m <= more; ++m) {
      if ((static_cast<unsigned char>(text[k + m]) & 0xc0) != 0x80) return false;
    }
    k += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

QString Words(const char* text) { return QCoreApplication::translate("SettingsText", text); }

}  // namespace

std::string SettingsTooBigProblem() {
  return Words(QT_TRANSLATE_NOOP("SettingsText", "is too big to be a settings file")).toStdString();
}

std::string SettingsNotWritten(const std::string& file) {
  return Words(QT_TRANSLATE_NOOP("SettingsText",
                                 "the settings could not be written to %1. Make sure you may write to that folder, "
                                 "then try again."))
      .arg(QString::fromStdString(file))
      .toStdString();
}

std::string SettingsTextProblem(std::string_view text) {
  if (text.size() > kMaxSettingsFileBytes) return SettingsTooBigProblem();
  if (!IsText(text)) return Words(QT_TRANSLATE_NOOP("SettingsText", "is not a text file")).toStdString();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a UTF-8 byte order mark
  bool continued = false;
  std::size_t start = 0;
  // A text ending in a line end gets one more, empty line, which passes; the last round sets start
  // to size + 1 and so ends the loop. An empty text passes the same way.
  for (int number = 1; start <= text.size(); ++number) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    if (!continued && !IsSettingsLine(line)) {
      return Words(QT_TRANSLATE_NOOP("SettingsText",
                                     "is not a settings file: line %1 is neither a [section], a key=value line nor "
                                     "a comment"))
          .arg(number)
          .toStdString();
    }
    // line is trimmed, so blanks after the backslash do not stop the continuation; the next line
    // is then taken unjudged.
    continued = !line.empty() && line.back() == '\\';
    start = end + 1;
  }
  return {};
}

std::string SettingsFileProblem(const std::filesystem::path& file) {
  struct stat info {};
  // Nothing there (or no way to it) reads as no settings; a file, as it is.
  if (::stat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  // Opened only for the reason that a refusal carries, and closed again at once.
  try {
    ::close(OpenRegularFile(file, O_RDONLY));
  } catch (const FileError& failure) {
    return Words(QT_TRANSLATE_NOOP("SettingsText",
                                   "The settings file %1 cannot be read: %2. Move it away; Lumigram makes a new one "
                                   "when settings are saved."))
        .arg(QString::fromStdString(file.string()), QString::fromStdString(failure.reason()))
        .toStdString();
  }
  return {};
}

bool IsPasswordKey(std::string_view key) {
  const std::size_t slash = key.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
  constexpr std::string_view kPassword = "password";
  // The lengths must agree before the letters are compared, so "smtp/Password" matches and
  // "smtp/password2" does not.
  if (last.size() != kPassword.size()) return false;
  for (std::size_t k = 0; k < last.size(); ++k) {
    if (std::tolower(static_cast<unsigned char>(last[k])) != kPassword[k]) return false;
  }
  return true;
}

}  // namespace lumigram
