// SPDX-License-Identifier: GPL-3.0-or-later
// open_web_mail SETTINGS_FILE: what the web mail button does, as a program of
// its own, so that a test can run it on a real desktop platform (xcb) while
// the test itself runs offscreen. Exit status 0 when the page was handed to the
// desktop, 1 with the failure on stderr.
#include <QGuiApplication>

#include <cstdio>

#include "output/mail_client.h"
#include "output/mail_settings.h"
#include "output/web_mail.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: open_web_mail SETTINGS_FILE\n");
    return 2;
  }
  int status = 0;
  bool done = false;
  auto report = [&status, &done](const std::optional<lumigram::MailError>& failure) {
    done = true;
    if (failure) {
      std::fprintf(stderr, "%s\n", failure->what());
      status = 1;
    }
    QCoreApplication::quit();
  };
  try {
    lumigram::OpenWebMail(lumigram::LoadMailSettings(argv[1]).webmailHost, report);
  } catch (const lumigram::MailError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  if (!done) app.exec();  // xdg-open reports from the event loop
  return status;
}
