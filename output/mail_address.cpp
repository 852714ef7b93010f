// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mail_address.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "output/mail_settings.h"

namespace lumigram {

namespace {

constexpr std::size_t kMaxLocalPart = 64;  // octets
constexpr std::size_t kMaxAddress = 254;   // octets, as SMTP's path allows

// RFC 5322 atext without the letters and digits.
constexpr std::string_view kAtextSymbols = "!#$%&'*+-/=?^_`{|}~";

// A character of the local part that needs no quotes: atext, or a printable
// non-ASCII character.
bool IsAtext(char32_t c) {
  if (c < 0x80) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kAtextSymbols.find(static_cast<char>(c)) != std::string_view::npos;
  }
  return QChar::isPrint(c) && !QChar::isSpace(c);
}

bool IsDotAtom(const QString& local) {
  if (local.isEmpty() || local.startsWith('.') || local.endsWith('.') || local.contains("..")) return false;
  const auto chars = local.toUcs4();
  return std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c == '.' || IsAtext(c); });
}

// "..." with printable characters and spaces inside; '"' and '\' only after a
// backslash.
bool IsQuotedString(const QString& local) {
  if (local.size() < 2 || !local.startsWith('"') || !local.endsWith('"')) return false;
  const auto chars = local.mid(1, local.size() - 2).toUcs4();
  for (qsizetype k = 0; k < chars.size(); ++k) {
    char32_t c = chars[k];
    if (c == '\\') {
      if (++k == chars.size()) return false;
      c = chars[k];
    } else if (c == '"') {
      return false;
    }
    if (c != ' ' && !QChar::isPrint(c)) return false;
  }
  return true;
}

// Four decimal numbers 0..255 without leading zeros, joined by dots.
bool IsIpv4(const QString& text) {
  const QStringList parts = text.split('.');
  if (parts.size() != 4) return false;
  return std::all_of(parts.begin(), parts.end(), [](const QString& part) {
    bool number = false;
    const int value = part.toInt(&number);
    const bool digits = std::all_of(part.begin(), part.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    return digits && number && value <= 255 && part == QString::number(value);
  });
}

// "[192.0.2.1]" or "[IPv6:2001:db8::1]".
bool IsAddressLiteral(const QString& domain) {
  if (!domain.startsWith('[') || !domain.endsWith(']')) return false;
  const QString inside = domain.mid(1, domain.size() - 2);
  if (!inside.startsWith("IPv6:", Qt::CaseInsensitive)) return IsIpv4(inside);
  const QString ipv6 = inside.mid(5);
  if (!ipv6.contains(':')) return false;
  QUrl url;
  url.setHost(ipv6, QUrl::StrictMode);  // Qt parses an IPv6 address as a host
  return url.isValid() && !url.host().isEmpty();
}

// The domain's ASCII form: an address literal as it is, a host name through
// IDNA; empty when it is neither.
QString AsciiDomain(const QString& domain) {
  if (domain.startsWith('[')) return IsAddressLiteral(domain) ? domain : QString();
  if (domain.contains(':') || domain.endsWith('.')) return {};
  const QString ace = QString::fromLatin1(QUrl::toAce(domain, QUrl::AceTransitionalProcessing));
  if (ace.isEmpty() || !IsHostName(ace.toStdString())) return {};
  return ace;
}

// Splits a whole address into its local part and its ASCII domain; false when
// it is not one mail address.
bool Split(std::string_view address, QString& local, QString& asciiDomain) {
  if (address.empty() || address.size() > kMaxAddress) return false;
  const QString text = QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size()));
  if (text.toUtf8() != QByteArray(address.data(), static_cast<qsizetype>(address.size()))) return false;  // not UTF-8
  const qsizetype at = text.lastIndexOf('@');
  if (at <= 0 || at == text.size() - 1) return false;
  local = text.left(at);
  if (local.toUtf8().size() > static_cast<qsizetype>(kMaxLocalPart)) return false;
  if (!IsDotAtom(local) && !IsQuotedString(local)) return false;
  asciiDomain = AsciiDomain(text.mid(at + 1));
  return !asciiDomain.isEmpty();
}

}  // namespace

bool IsOneMailAddress(std::string_view address) {
  QString local, domain;
  return Split(address, local, domain);
}

std::string WithAsciiDomain(std::string_view address) {
  QString local, domain;
  if (!Split(address, local, domain)) return {};
  return (local + '@' + domain).toStdString();
}

}  // namespace lumigram
