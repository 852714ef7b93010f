// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's words, from the desktop's variables, and the
// translations built into the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <cstdlib>

#include "output/message_language.h"

namespace lumigram {
namespace {

TEST(MessageLanguage, the_desktops_languages_as_gettext_reads_them) {
  struct Row {
    QMap<QString, QString> environment;
    QStringList wanted;
  } rows[] = {
      {{}, {}},
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
      {{{"LANG", "de_DE.UTF-8@euro"}}, {"de_DE"}},
      {{{"LANGUAGE", "fr"}}, {"fr"}},                        // no locale at all: LANGUAGE counts
      {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, {"fr"}},   // C.UTF-8 is no language, LANGUAGE counts
      {{{"LANGUAGE", "fr"}, {"LANG", "C"}}, {}},             // the C locale: English, whatever LANGUAGE says
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}, {"LANG", "de_DE"}}, {}},
      {{{"LANGUAGE", "pt_BR:de"}, {"LANG", "nl_NL.UTF-8"}}, {"pt_BR", "de", "nl_NL"}},
      {{{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, {"it_IT"}},
      {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, {"es_ES"}},
      {{{"LANGUAGE", "::pl::"}, {"LANG", "en_US.UTF-8"}}, {"pl", "en_US"}},
  };
  for (const Row& row : rows) {
    const QStringList wanted = DesktopLanguages([&](const char* name) { return row.environment.value(name); });
    EXPECT_EQ(wanted, row.wanted) << wanted.join(':').toStdString() << " for " << row.environment.keys().join(' ').toStdString();
  }
}

TEST(MessageLanguage, the_first_wanted_the_program_speaks_else_english) {
  const QStringList available = {"en", "de", "fr", "pt_BR"};
  struct Row {
    QStringList wanted;
    const char* chosen;
  } rows[] = {
      {{}, "en"},
      {{"de_DE"}, "de"},
      {{"de_AT", "fr"}, "de"},
      {{"sv_SE", "fr_CA"}, "fr"},
      {{"pt_PT"}, "pt_BR"},
      {{"pt_BR"}, "pt_BR"},
      {{"en_GB", "de"}, "en"},  // English first: English, not the next
      {{"sv", "ja_JP"}, "en"},
  };
  for (const Row& row : rows) EXPECT_EQ(MessageLanguage(row.wanted, available), row.chosen) << row.wanted.join(':').toStdString();
}

TEST(MessageLanguage, the_program_holds_its_languages_and_installs_the_desktops) {
  EXPECT_EQ(ProgramLanguages(), QStringList({"en", "de", "es", "fr", "it", "nl", "pl", "pt_BR"}));
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "C.UTF-8", 1);
  setenv("LANGUAGE", "fr_CH:de", 1);
  EXPECT_EQ(InstallTranslations(), "fr");
  // Qt's own words come in the same language where the system has them.
  EXPECT_EQ(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'.").arg("x"),
            "Option inconnue \"x\".");
}

}  // namespace
}  // namespace lumigram
