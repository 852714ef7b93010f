// SPDX-License-Identifier: GPL-3.0-or-later
// One e-mail address as a person types it, international ones included.
//
// An address is local@domain. The local part is dot-separated atoms of the
// unquoted characters of RFC 5322 and, for international mail (RFC 6531), any
// letter, mark, number, symbol or punctuation beyond ASCII. The domain is a
// host name whose labels may be written in any script (an IDN): it must map
// to ASCII ("xn--" labels) under IDNA. Refused, so that nothing can reach a
// mail header or command: blanks, control and format characters, quotes,
// angle brackets, commas and semicolons (no second address), address
// literals ([127.0.0.1]), text that is not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lumigram {

// True when the text is exactly one address (no blanks around it).
bool IsOneMailAddress(std::string_view address);

// The address with its domain in ASCII (IDNA), as the envelope and headers of
// a message carry it: "anna@xn--mnchen-3ya.de" for "anna@münchen.de". The
// local part stays as typed. Only for an address IsOneMailAddress accepts.
std::string AddressWithAsciiDomain(std::string_view address);

}  // namespace lumigram
