// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mail_address.h"

#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include "output/mail_settings.h"

namespace lumigram {

namespace {

constexpr std::size_t kMaxLocalPartBytes = 64;
constexpr std::size_t kMaxAddressBytes = 254;

// The ASCII characters of an unquoted local part (RFC 5322 atext).
constexpr std::string_view kAsciiAtext =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-/=?^_`{|}~";

// A character beyond ASCII that may stand in a local part: not a control,
// format, private, unassigned or surrogate code point and not a blank.
bool IsInternationalLocalChar(char32_t c) {
  if (c < 0xa0) return false;
  switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return false;
    default:
      return true;
  }
}

bool IsLocalPart(const QString& local) {
  if (local.isEmpty() || local.startsWith('.') || local.endsWith('.') || local.contains("..")) return false;
  for (const char32_t c : local.toUcs4()) {
    const bool ascii = c < 0x80 && (c == '.' || kAsciiAtext.find(static_cast<char>(c)) != std::string_view::npos);
    if (!ascii && !IsInternationalLocalChar(c)) return false;
  }
  return true;
}

// The domain in ASCII under IDNA; empty when it has no such form.
std::string AsciiDomain(const QString& domain) {
  if (domain.isEmpty() || domain.contains(':') || domain.startsWith('[')) return {};
  for (const QChar c : domain) {
    if (c.unicode() < 0x80 ? !(c.isLetterOrNumber() || c == '-' || c == '.') : !c.isPrint()) return {};
  }
  const std::string ascii = QUrl::toAce(domain).toStdString();
  return IsHostName(ascii) ? ascii : std::string();
}

}  // namespace

bool IsOneMailAddress(std::string_view address) {
  if (address.empty() || address.size() > kMaxAddressBytes) return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = decoder(QByteArrayView(address.data(), static_cast<qsizetype>(address.size())));
  if (decoder.hasError()) return false;
  const qsizetype at = text.lastIndexOf('@');
  if (at <= 0) return false;
  const QString local = text.left(at);
  if (local.toUtf8().size() > static_cast<qsizetype>(kMaxLocalPartBytes) || !IsLocalPart(local)) return false;
  return !AsciiDomain(text.mid(at + 1)).empty();
}

std::string AddressWithAsciiDomain(std::string_view address) {
  const std::size_t at = address.rfind('@');
  return std::string(address.substr(0, at + 1)) +
         AsciiDomain(QString::fromUtf8(address.data() + at + 1, static_cast<qsizetype>(address.size() - at - 1)));
}

}  // namespace lumigram
