// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/message_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace lumigram {

namespace {

// Picks the language of the program's words and installs its translators. The environment gives an
// ordered list of wanted codes, the resource folder gives the available ones, and the first match
// between them is loaded, with English as the fallback. Both sides must use the same form of code,
// "pt_BR", for the comparison to work.
constexpr char kEnglish[] = "en";
constexpr char kResourceFolder[] = ":/i18n";  // where the build puts the .qm files
constexpr char kProgramFile[] = "lumigram_";
constexpr char kQtFile[] = "qtbase_";

// "de_DE.UTF-8@euro" -> "de_DE".
QString WithoutEncoding(QString locale) {
  for (const QChar end : {QChar('.'), QChar('@')}) {
    if (const qsizetype at = locale.indexOf(end); at >= 0) locale.truncate(at);
  }
  // Codes are compared with an underscore, so "pt-BR" has to become "pt_BR" to match a file's
  // code.
  return locale.replace('-', '_');
}

QString LanguageOf(const QString& code) { return code.section('_', 0, 0); }

}  // namespace

QStringList DesktopLanguages(const std::function<QString(const char*)>& variable) {
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = variable(name);
    if (!locale.isEmpty()) break;
  }
  // Compared before the encoding is cut off: C.UTF-8 must pass this test, so that LANGUAGE still
  // counts with it.
  if (locale == "C" || locale == "POSIX") return {};
  QStringList wanted;
  for (const QString& language : variable("LANGUAGE").split(':', Qt::SkipEmptyParts)) {
    wanted << WithoutEncoding(language);
  }
  locale = WithoutEncoding(locale);
  if (!locale.isEmpty() && locale != "C") wanted << locale;  // C.UTF-8 speaks no language
  return wanted;
}

QString MessageLanguage(const QStringList& wanted, const QStringList& available) {
  // The order of wanted decides, even over an exact match further on: de_AT, fr against en, fr, de
  // gives de.
  for (const QString& code : wanted) {
    if (available.contains(code)) return code;
    for (const QString& offered : available) {
      if (LanguageOf(offered) == LanguageOf(code)) return offered;
    }
  }
  return kEnglish;
}

QStringList ProgramLanguages() {
  QStringList languages{kEnglish};
  for (const QString& file : QDir(kResourceFolder).entryList({QString(kProgramFile) + "*.qm"}, QDir::Files)) {
    // sizeof counts the closing zero, so 10 - 1 = 9 characters are skipped: "lumigram_pt_BR.qm"
    // becomes "pt_BR.qm", and without its last 3 characters "pt_BR".
    const QString code = file.mid(qsizetype(sizeof kProgramFile) - 1).chopped(3);
    if (!languages.contains(code)) languages << code;
  }
  return languages;
}

QString InstallTranslations() {
  const QString language =
      MessageLanguage(DesktopLanguages([](const char* name) { return qEnvironmentVariable(name); }), ProgramLanguages());
  InstallTranslations(language);
  return language;
}

bool InstallTranslations(const QString& language) {
  // English has a file of its own too: the plural forms of its counts.
  auto* program = new QTranslator(QCoreApplication::instance());
  if (!program->load(kProgramFile + language, kResourceFolder)) {
    delete program;
    return false;
  }
  QCoreApplication::installTranslator(program);
  if (language != kEnglish) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    // Missing Qt translations are no failure: Qt's own texts then stay English and the result is
    // still true.
    if (qt->load(kQtFile + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
  }
  return true;
}

}  // namespace lumigram
