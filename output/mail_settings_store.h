// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the mail settings back, as the preferences dialog edits them.
#pragma once

#include <filesystem>

#include "output/mail_settings.h"

namespace lumigram {

// Writes the [smtp] and [webmail] keys of settings into file (LoadMailSettings
// reads them back the same), keeping the file's other keys: empty texts, port
// 0, the default security, timeout and web mail host remove their keys. No
// password is ever written. Throws MailError when the file cannot be written.
void StoreMailSettings(const MailSettings& settings, const std::filesystem::path& file);

// The word of the settings file for a security mode: smtps, starttls, none.
const char* SecurityName(SmtpSecurity tls);

}  // namespace lumigram
