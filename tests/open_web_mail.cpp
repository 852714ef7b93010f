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
  try {
    lumigram::OpenWebMail(lumigram::LoadMailSettings(argv[1]).webmailHost);
  } catch (const lumigram::MailError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
