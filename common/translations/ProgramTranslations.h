#pragma once

#include <QString>
#include <QStringList>

// Installs on the running application the translations of the program whose catalogues are named
// <program>_<language>.qm: first the source texts' own plural forms (built into the program, see
// InstallSourcePlurals), then the catalogue of the first of the user's languages that has one,
// with Qt's own qtbase catalogue for that language. With the C or POSIX locale, or no catalogue for
// any of the user's languages, nothing more is loaded and the texts are the source texts.
void InstallProgramTranslations(const QString& program);

// The user's languages, most wanted first: QLocale::system().uiLanguages(), which reads LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG; but, as gettext has it, a locale set to C or POSIX ignores
// LANGUAGE, so that LC_ALL=C always gives the source texts.
QStringList UserLanguages();

// The same for the given languages, as QLocale::uiLanguages() lists them, looking for the program's
// catalogues in the given folders in turn. Returns the language whose catalogue was loaded, or an
// empty string.
QString InstallProgramTranslations(const QString& program, const QStringList& languages,
                                   const QStringList& folders);

// The source texts' plural forms: "%n ploch" reads "1 plocha", "3 plochy", "5 ploch" only through
// a catalogue in the source language, so each program that has %n texts builds one in
// (":/translations/source/<program>.qm"). Installs it when there is one; tests that read such
// texts call this as the program does.
void InstallSourcePlurals(const QString& program);
