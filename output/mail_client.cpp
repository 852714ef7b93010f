// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/mail_client.h"

#include <algorithm>

#include <QCoreApplication>
#include <QString>

#include "output/mail_address.h"
#include "output/mail_settings.h"

namespace lumigram {

namespace {

// Turns the text of a recipient field into one mail address or a MailError worded for the user,
// and flattens outside text to a single line. CheckedAddress settles blank fields first, trims the
// rest and lets IsOneMailAddress decide. IsPlainAddress is a separate check that admits ASCII
// alone and that CheckedAddress does not call. Nothing here keeps state between calls.
constexpr std::string_view kAddressExample = "mary@example.com";

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The characters of an unquoted local part (RFC 5322 atext) and the dot.
constexpr std::string_view kLocalPartChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-/=?^_`{|}~.";

bool IsLocalPartChar(char c) { return kLocalPartChars.find(c) != std::string_view::npos; }

// The typed text as it can be shown in a message: control characters as '?'.
std::string Printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  return shown;
}

}  // namespace

bool IsBlankAddress(std::string_view field) { return std::all_of(field.begin(), field.end(), IsSpaceOrTab); }

std::string TrimAddress(std::string_view field) {
  const auto first = std::find_if_not(field.begin(), field.end(), IsSpaceOrTab);
  const auto last = std::find_if_not(field.rbegin(), field.rend(), IsSpaceOrTab).base();
  // For " a@b " first is 1 and last is 4, one past the 'b'. In a blank field first is the end and
  // last the beginning, so the comparison keeps a reversed range from reaching the string
  // constructor.
  return first < last ? std::string(first, last) : std::string();
}

bool IsPlainAddress(std::string_view address) {
  const std::size_t at = address.rfind('@');
  // A local part has 1 to 64 characters; that it is not empty is what allows front() and back()
  // below.
  if (at == std::string_view::npos || at == 0 || at > 64) return false;
  const std::string_view local = address.substr(0, at);
  if (!std::all_of(local.begin(), local.end(), IsLocalPartChar)) return false;
  if (local.front() == '.' || local.back() == '.' || local.find("..") != std::string_view::npos) return false;
  const std::string_view domain = address.substr(at + 1);
  // IsHostName also accepts IPv6 addresses, which hold colons; they are no domain for a plain
  // address.
  return domain.find(':') == std::string_view::npos && IsHostName(domain);
}

std::string CheckedAddress(std::string_view field, AddressField which, bool allowBlank) {
  const QString example = QString::fromUtf8(kAddressExample.data(), static_cast<qsizetype>(kAddressExample.size()));
  const bool friends = which == AddressField::kFriend;
  if (IsBlankAddress(field)) {
    if (allowBlank) return {};
    // Whole sentences for each field: other languages word the field's name
    // differently in each.
    const QString none =
        friends ? QCoreApplication::translate("MailClient",
                                              "No friend's e-mail address was given, so the card was not sent. Try "
                                              "again and type an address such as %1.")
                : QCoreApplication::translate("MailClient",
                                              "No cc address was given, so the card was not sent. Try again and type "
                                              "an address such as %1.");
    throw MailError(none.arg(example).toStdString());
  }
  std::string address = TrimAddress(field);
  if (!IsOneMailAddress(address)) {
    const QString invalid =
        friends ? QCoreApplication::translate("MailClient",
                                              "\"%1\" is not a valid friend's e-mail address, so the card was not "
                                              "sent. Try again and type one address such as %2.")
                : QCoreApplication::translate("MailClient",
                                              "\"%1\" is not a valid cc address, so the card was not sent. Try again "
                                              "and type one address such as %2.");
    // Both values go into one arg call, which fills the places in a single pass: a "%2" typed in
    // the field stays text instead of being replaced by the example.
    throw MailError(invalid.arg(QString::fromStdString(Printable(field)), example).toStdString());
  }
  return address;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    // One space for each character, so the length stays the same and CR LF becomes two spaces.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return text;
}

}  // namespace lumigram
