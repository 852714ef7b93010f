// SPDX-License-Identifier: GPL-3.0-or-later
// The link to Lumigram's web page that paints a card in the browser (web/):
// the page's address, then "#to=FRIEND&from=YOURS&year=YEAR&lang=CODE" (the
// greeting's language, left out for the default English). The names ride
// in the fragment, which browsers never send to the web server.
//
// The page's address is the setting web/url of the settings file (see
// output/mail_settings.h):
//
//   [web]
//   url=https://cards.example.org/index.html   ; http or https; missing: no link
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumigram {

// The page address set as web/url in file, without any fragment it carries;
// "" when the file, the key or an http(s) address is missing.
std::string WebPageAddress(const std::filesystem::path& file);

// Whether address can be stored as web/url: http:// or https://, a host,
// no spaces.
bool IsWebPageAddress(std::string_view address);

// Writes web/url into file (an empty address removes it), keeping the file's
// other settings. Throws OutputError when the file cannot be written.
void StoreWebPageAddress(std::string_view address, const std::filesystem::path& file);

// page + "#to=...&from=..." (+ "&year=..." when year > 0, "&lang=..." when a
// language other than the default is given). The names are
// encoded as the page's own links encode them (form encoding of their UTF-8:
// letters, digits and "*-._" as they are, a space as "+", every other byte
// as %XX), so the page reads them back exactly as typed.
std::string WebLink(std::string_view page, std::string_view friendName, std::string_view ownName, int year,
                    std::string_view language = {});

}  // namespace lumigram
