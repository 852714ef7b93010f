// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as a typed mail address and as a host name.
// A plain address has one local part and a host name after its last '@',
// and nothing that could end a header or an SMTP command (no control
// character, space, angle bracket, quote or separator); the checked address
// is the trimmed field when it is one address (IsOneMailAddress), or the
// field is refused with a MailError; a
// host name holds only letters, digits, '-', '.' and ':' (so nothing can
// change the URL it goes into); a loopback host is a host name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/mail_address.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"

using namespace lumigram;

namespace {

bool HostCharacters(std::string_view host) {
  for (const char c : host) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && c != '-' && c != '.' && c != ':') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view field(reinterpret_cast<const char*>(data), size);

  if (IsHostName(field) && (!HostCharacters(field) || field.size() > 253)) __builtin_trap();
  if (IsLoopbackHost(field) && !IsHostName(field)) __builtin_trap();

  if (IsPlainAddress(field)) {
    const std::size_t at = field.rfind('@');
    if (at == 0 || !IsHostName(field.substr(at + 1))) __builtin_trap();
    for (const char c : field) {
      const auto u = static_cast<unsigned char>(c);
      if (u <= 0x20 || u >= 0x7F || std::string_view("<>\"(),;:\\[]").find(c) != std::string_view::npos) {
        __builtin_trap();
      }
    }
  }
  // The recipient field: the trimmed field when it is one address (as the
  // compose dialog checks it: international domains and local parts too),
  // never a control character that could end a header; else a MailError.
  for (const bool allowBlank : {false, true}) {
    try {
      const std::string checked = CheckedAddress(field, AddressField::kFriend, allowBlank);
      if (checked.empty() ? !(allowBlank && IsBlankAddress(field))
                          : checked != TrimAddress(field) || !IsOneMailAddress(checked)) {
        __builtin_trap();
      }
      for (const char c : checked) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
      }
    } catch (const MailError&) {
      if (IsOneMailAddress(TrimAddress(field))) __builtin_trap();
    }
  }
  return 0;
}
