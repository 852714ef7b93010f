// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: arbitrary bytes as the mail settings file. Reading it either
// refuses it with a MailError that names the file, or gives settings that
// hold no password (no key the INI reader takes for one), a host name or
// none, a port and a timeout in range, and only from text that is a
// settings file.
#include <QSettings>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fuzz/fuzz_support.h"
#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/settings_text.h"

using namespace lumigram;

namespace {

const std::filesystem::path& SettingsFile() {
  static const std::filesystem::path file = fuzzing::StartQt() / "lumigram.conf";
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SettingsFile();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& file = SettingsFile();
  {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) __builtin_trap();
    if (size > 0 && std::fwrite(data, 1, size, out) != size) __builtin_trap();
    std::fclose(out);
  }
  MailSettings settings;
  try {
    settings = LoadMailSettings(file);
  } catch (const MailError& error) {
    if (std::string(error.what()).find(file.string()) == std::string::npos) __builtin_trap();
    return 0;
  }
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!SettingsTextProblem(text).empty()) __builtin_trap();
  const QSettings read(QString::fromStdString(file.string()), QSettings::IniFormat);
  for (const QString& key : read.allKeys()) {
    if (key.toLower().endsWith("password") && key.toLower().section('/', -1) == "password") __builtin_trap();
  }
  const SmtpSettings& smtp = settings.smtp;
  if (!smtp.host.empty() && !IsHostName(smtp.host)) __builtin_trap();
  if (!IsHostName(settings.webmailHost)) __builtin_trap();
  if (smtp.port < 0 || smtp.port > 65535 || SmtpPort(smtp) < 1) __builtin_trap();
  if (smtp.timeoutSeconds < 1 || smtp.timeoutSeconds > kMaxSmtpTimeoutSeconds) __builtin_trap();
  return 0;
}
