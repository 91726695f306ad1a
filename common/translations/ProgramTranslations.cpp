#include "translations/ProgramTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// Installs the catalogue on the application, which owns it from then on; false when there is none.
bool Install(const QString& path) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(path))
        return false;
    QCoreApplication::installTranslator(translator.release());
    return true;
}

// The path of the program's catalogue for the language in one of the folders, or an empty string.
QString CatalogueFor(const QString& program, const QString& language, const QStringList& folders) {
    const QString name = program + QLatin1Char('_') + language + QStringLiteral(".qm");
    for (const QString& folder : folders)
        if (QFile::exists(folder + QLatin1Char('/') + name))
            return folder + QLatin1Char('/') + name;
    return QString();
}

// The catalogue name's forms of a language from the user's list, most specific first: "pt_BR",
// then "pt". The C locale and languages Qt does not know give none.
QStringList NameForms(const QString& uiLanguage) {
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    const QString full = locale.name();
    const QString language = full.section(QLatin1Char('_'), 0, 0);
    return full == language ? QStringList{language} : QStringList{full, language};
}

} // namespace

QStringList UserLanguages() {
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages == "C" || messages == "POSIX")
        return {QStringLiteral("C")};
    return QLocale::system().uiLanguages();
}

void InstallSourcePlurals(const QString& program) {
    Install(QStringLiteral(":/translations/source/%1.qm").arg(program));
}

QString InstallProgramTranslations(const QString& program, const QStringList& languages,
                                   const QStringList& folders) {
    InstallSourcePlurals(program);
    for (const QString& uiLanguage : languages) {
        for (const QString& form : NameForms(uiLanguage)) {
            const QString catalogue = CatalogueFor(program, form, folders);
            if (catalogue.isEmpty() || !Install(catalogue))
                continue;
            Install(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                    QStringLiteral("/qtbase_") + form + QStringLiteral(".qm"));
            return form;
        }
    }
    return QString();
}

void InstallProgramTranslations(const QString& program) {
    // Beside the program in the portable folder, under share/ in the system layout.
    const QString dir = QCoreApplication::applicationDirPath();
    const QStringList folders{dir + QStringLiteral("/translations"),
                              QDir::cleanPath(dir + QStringLiteral("/../share/") + program +
                                              QStringLiteral("/translations"))};
    InstallProgramTranslations(program, UserLanguages(), folders);
}
