// SPDX-License-Identifier: GPL-3.0-or-later
// One mail address as people type it: local@domain.
//
// The local part is a dot-atom of RFC 5322's atext, or a quoted string, and
// may hold any printable non-ASCII character (RFC 6531: "anna.müller@..."). The
// domain is a host name whose labels may be international (IDNA: "müller.de"
// is xn--mller-kva.de), or an address literal ("[192.0.2.1]",
// "[IPv6:2001:db8::1]"). Everything else is refused: blanks outside quotes,
// several addresses ("a@x.org, b@y.org"), display names ("Anna <a@x.org>"),
// control characters (no CR or LF can reach a mail header or an SMTP command)
// and text that is not UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lumigram {

// True when address (UTF-8, nothing around it) is exactly one mail address.
bool IsOneMailAddress(std::string_view address);

// The address with its domain in ASCII form (IDNA), for the places that must
// be ASCII (an SMTP envelope without SMTPUTF8, a header); the local part as it
// is. Empty when address is not one mail address.
std::string WithAsciiDomain(std::string_view address);

}  // namespace lumigram
