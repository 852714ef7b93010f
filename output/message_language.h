// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's words, the window's and lumigram-card's: the
// first of the desktop's languages that the program has a translation of,
// English when none. The desktop's languages are read much as gettext reads
// them: the locale is LC_ALL, else LC_MESSAGES, else LANG; a locale of
// exactly "C" or "POSIX" means English (LC_ALL=C gives a script English
// messages); otherwise LANGUAGE, a list in order of preference ("fr:de"),
// then the locale itself (C.UTF-8 names no language). Unlike gettext,
// LANGUAGE counts when no locale is set at all, so LANGUAGE=fr alone is French. The greeting on the card does not follow this: it
// has its own setting (card/language).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lumigram {

// The languages the desktop asks for, first choice first, each as "pt_BR"
// (encoding and modifier dropped: "de_DE.UTF-8@euro" is "de_DE"); empty when
// the locale is C or POSIX. variable reads an environment variable.
QStringList DesktopLanguages(const std::function<QString(const char*)>& variable);

// The first of wanted that one of available ("en", "de", "pt_BR", ...)
// speaks: the same code, else the same language ("de_AT" finds "de", "pt"
// finds "pt_BR"); "en" when none does.
QString MessageLanguage(const QStringList& wanted, const QStringList& available);

// The languages the program's words are in: "en" and those of the built-in
// translations.
QStringList ProgramLanguages();

// Installs into the running application the translations of the language
// chosen from the environment: the program's words and Qt's own (standard
// buttons, the command line parser's messages) where the system has them.
// Returns the language ("en" when there is none to install).
QString InstallTranslations();

// Installs the translations of language ("en", "de", "pt_BR", ...: one of
// ProgramLanguages()), whatever the environment says; false when there are
// none of that language.
bool InstallTranslations(const QString& language);

}  // namespace lumigram
