// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's words, from the desktop's variables, and the
// translations built into the program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "cli/batch_file.h"
#include "cli/batch_progress.h"
#include "cli/card_names.h"
#include "film/film_format.h"
#include "output/card_settings.h"
#include "output/film_words.h"
#include "output/mail_client.h"
#include "output/message_language.h"
#include "output/save_card_as.h"
#include "platform/files/image_format.h"
#include "output/settings_text.h"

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

// What a function throws, or "" when it throws nothing.
std::string Thrown(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// The words the command line and the window build from the parts below them
// (the names' rule, a batch line's problem, a settings file's, the address
// fields' names, the film's formats), in each language; English as it was.
TEST(MessageLanguage, the_words_inside_sentences_follow_the_language) {
  QTemporaryDir folder;
  const std::string settings = (folder.path() + "/lumigram.conf").toStdString();
  std::ofstream(settings) << "[card]\nyear=next\n";
  const std::string placeholder = (folder.path() + "/placeholder.conf").toStdString();
  std::ofstream(placeholder) << "[card]\nyear=%3\n";  // stays as typed in the sentence
  const std::string longName(101, 'a');
  struct Row {
    const char* language;
    std::function<std::string()> words;
    std::string expected;
  } rows[] = {
      {"en", [&] { return CardNamesProblem(longName, ""); },
       "the two names together are longer than 100 characters; shorten them"},
      {"en", [] { return FilmFormatsHint().toStdString(); }, std::string(kFilmFormatsHint)},
      {"en", [] { return ImageExtensionsWords().toStdString(); }, kImageExtensions},
      {"en", [] { return Thrown([] { CheckedAddress("", AddressField::kFriend, false); }); },
       "No friend's e-mail address was given, so the card was not sent. Try again and type an address such as "
       "mary@example.com."},
      {"en", [&] { return Thrown([&] { LoadGreetingChoice(placeholder); }); },
       "the setting card/year in " + placeholder +
           " is \"%3\", not a year from 1 to 9999. Correct it or leave it empty for the coming New Year."},
      {"de", [&] { return CardNamesProblem(longName, ""); },
       "die beiden Namen zusammen sind länger als 100 Zeichen; kürze sie"},
      {"de", [] { return FilmFormatsHint().toStdString(); }, "ein Film ist .mp4 (H.264) oder .webp (animiertes WebP)"},
      {"de", [] { return ImageExtensionsWords().toStdString(); }, ".png, .jpg (oder .jpeg) oder .bmp"},
      {"fr", [] { return ParseBatch("a\tb\tc\td\n", "").at(0).problem; },
       "plus de deux TAB ; une ligne est FRIEND, FRIEND<TAB>YOURS ou FRIEND<TAB>YOURS<TAB>ADDRESS"},
      {"es", [] { return ParseBatch("friend,yours\n\"Mary,John\n", "").at(0).problem; },
       "un campo entre comillas no está cerrado; termínalo con \""},
      {"it", [] { return SettingsTextProblem("\x01"); }, "non è un file di testo"},
      {"pl", [] { return SettingsTextProblem("[card]\nno value here\n"); },
       "nie jest plikiem ustawień: wiersz 2 nie jest ani [sekcją], ani wierszem klucz=wartość, ani komentarzem"},
      {"pt_BR", [] { return Thrown([] { CheckedAddress("mary at example.com", AddressField::kFriend, false); }); },
       "\"mary at example.com\" não é um endereço de e-mail válido para o seu amigo, então o cartão não foi enviado. "
       "Tente de novo e digite um só endereço, como mary@example.com."},
      {"nl", [] { return Thrown([] { CheckedAddress(" ", AddressField::kFriend, false); }); },
       "Er is geen e-mailadres van je vriend opgegeven, dus de kaart is niet verstuurd. Probeer het opnieuw en typ een "
       "adres zoals mary@example.com."},
      {"de", [] { return ProgressLine(10, 40, 2.0, 61); },
       "[#####..................]   10/40    5.0 Karten/s  noch 0:06"},
      // Cut to the terminal's columns between characters, never inside one.
      {"pt_BR", [] { return ProgressLine(12, kUnknownTotal, 2.0, 11); }, "  12 cartõ"},
      {"fr", [&] { return Thrown([&] { LoadGreetingChoice(settings); }); },
       "le réglage card/year dans " + settings +
           " vaut « next », pas une année de 1 à 9999. Corrigez-le ou laissez-le vide pour le prochain Nouvel An."},
  };
  // English rows first: installing English leaves a translation installed before.
  for (const Row& row : rows) {
    ASSERT_TRUE(InstallTranslations(row.language)) << row.language;
    EXPECT_EQ(row.words(), row.expected) << row.language;
  }
}

}  // namespace
}  // namespace lumigram
