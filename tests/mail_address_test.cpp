// SPDX-License-Identifier: GPL-3.0-or-later
// One mail address as people type it: international domains and local parts
// are taken, anything that is not exactly one address is refused.
#include <gtest/gtest.h>

#include <string>

#include "output/mail_address.h"

namespace lumigram {
namespace {

// Runs tables of addresses through IsOneMailAddress and WithAsciiDomain together, so that the two
// must agree. An address the first takes comes back from the second with its domain in ASCII, and
// one it refuses comes back empty. The last test puts lengths just inside and just outside the
// limits and asks the first function only.
struct AddressCase {
  const char* address;
  const char* asciiForm;  // WithAsciiDomain; "" when refused
};

TEST(MailAddressTest, one_address_in_any_script) {
  const AddressCase cases[] = {
      {"mary@example.com", "mary@example.com"},
      {"mary.smith+cards@mail.example.co.uk", "mary.smith+cards@mail.example.co.uk"},
      {"o'brien@example.ie", "o'brien@example.ie"},
      {"mary@localhost", "mary@localhost"},
      {"anna@m\u00fcller.de", "anna@xn--mller-kva.de"},
      {"anna@M\u00dcLLER.de", "anna@xn--mller-kva.de"},
      {"m\u00e1ria@example.com", "m\u00e1ria@example.com"},
      {"\u7528\u6237@\u4f8b\u5b50.\u5e7f\u544a", "\u7528\u6237@xn--fsqu00a.xn--4rr70v"},
      {"\u0434\u0435\u0434@\u043f\u043e\u0447\u0442\u0430.\u0440\u0444", "\u0434\u0435\u0434@xn--80a1acny.xn--p1ai"},
      {"\"mary smith\"@example.com", "\"mary smith\"@example.com"},
      {"\"a\\\"b\"@example.com", "\"a\\\"b\"@example.com"},
      {"mary@[192.0.2.1]", "mary@[192.0.2.1]"},
      {"mary@[IPv6:2001:db8::1]", "mary@[IPv6:2001:db8::1]"},
  };
  for (const auto& [address, ascii] : cases) {
    EXPECT_TRUE(IsOneMailAddress(address)) << address;
    // Only the domain is rewritten: "müller.de" becomes "xn--mller-kva.de", while the accent in
    // "mária" before the at sign stays. Capitals in an international domain are folded first, so
    // "MÜLLER.de" gives the same result.
    EXPECT_EQ(WithAsciiDomain(address), ascii) << address;
  }
}

TEST(MailAddressTest, what_is_not_one_address_is_refused) {
  const char* cases[] = {
      "",
      "mary",
      "@example.com",
      "mary@",
      "mary@@example.com",
      "mary smith@example.com",
      "mary@exa mple.com",
      ".mary@example.com",
      "mary.@example.com",
      "mary..smith@example.com",
      "mary@-example.com",
      "mary@example..com",
      "mary@example.com.",
      "mary@example.com\r\n",
      "mary@example.com\nBcc: eve@example.net",
      "mary@example.com;eve@example.net",
      "mary@example.com, eve@example.net",
      "Mary <mary@example.com>",
      "\"mary@example.com",
      "\"ma\"ry\"@example.com",
      "\"ma\r\nry\"@example.com",
      "mary@[192.0.2]",
      "mary@[IPv6:2001:db8::zz]",
      "mary@::1",
      "ma\u00a0ry@example.com",  // a no-break space
      "\xff\xfe@example.com",    // not UTF-8
      "mary@exa\xc3mple.com",
  };
  // The rows with line breaks matter because a mail's header ends at one: text after it, such as
  // "Bcc:", would be read as a header of its own.
  for (const char* address : cases) {
    EXPECT_FALSE(IsOneMailAddress(address)) << address;
    EXPECT_EQ(WithAsciiDomain(address), "") << address;
  }
}

TEST(MailAddressTest, lengths_at_the_limits) {
  const std::string domain = "@example.com";
  // SMTP allows 64 octets before the at sign, so 64 passes and 65 does not.
  EXPECT_TRUE(IsOneMailAddress(std::string(64, 'a') + domain));
  EXPECT_FALSE(IsOneMailAddress(std::string(65, 'a') + domain));
  // The limit counts UTF-8 bytes, not characters: 32 letters and 17 two-byte ones are only 49
  // characters, but 32 + 34 = 66 bytes.
  EXPECT_FALSE(IsOneMailAddress(std::string(32, 'a') + "\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc\u00fc" + domain));  // 66 octets
  // DNS allows at most 63 octets between two dots of a domain.
  EXPECT_FALSE(IsOneMailAddress("a@" + std::string(64, 'b') + ".com"));  // a label of 64
}

}  // namespace
}  // namespace lumigram
