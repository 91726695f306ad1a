// The catalogue a program loads is chosen from the user's languages: the first that has one, its
// region's catalogue before the language's; nothing with the C locale or a language nobody knows.

#include "access/PictureDescription.h"
#include "translations/ProgramTranslations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

class TestProgramTranslations : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

    // The pseudo-language catalogue stands in for a language's.
    void Offer(const QString& language) {
        QVERIFY(QFile::copy(QStringLiteral(PSEUDO_CATALOGUES "/pinsola_pseudo.qm"),
                            folder_.filePath(QStringLiteral("pinsola_%1.qm").arg(language))));
    }

private slots:
    void initTestCase() {
        Offer(QStringLiteral("de"));
        Offer(QStringLiteral("pt_BR"));
    }
    // The installed translators belong to the application.
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }

    void chosenFromTheUsersLanguages_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("unknown") << QStringList{"xx-YY"} << "";
        QTest::newRow("none offered") << QStringList{"fr-FR", "cs-CZ"} << "";
        QTest::newRow("region falls back") << QStringList{"de-AT"} << "de";
        QTest::newRow("region first") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("first that has one") << QStringList{"fr-FR", "de-DE", "pt-BR"} << "de";
    }
    void chosenFromTheUsersLanguages() {
        QFETCH(QStringList, languages);
        QFETCH(QString, loaded);
        QCOMPARE(
            InstallProgramTranslations(QStringLiteral("pinsola"), languages,
                                       {folder_.filePath(QStringLiteral("none")), folder_.path()}),
            loaded);
        const QString text = QCoreApplication::translate("PictureDescription", "žádný obrázek");
        QCOMPARE(text.contains(QChar(0x27E6)), !loaded.isEmpty());
    }

    // With no catalogue the source texts keep their own plural forms.
    void sourcePluralsStayWithoutACatalogue_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "1 plocha";
        QTest::newRow("2") << 2 << "2 plochy";
        QTest::newRow("5") << 5 << "5 ploch";
        QTest::newRow("21") << 21 << "21 ploch";
    }
    void sourcePluralsStayWithoutACatalogue() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(InstallProgramTranslations(QStringLiteral("pinsola"), {"C"}, {folder_.path()}),
                 QString());
        QCOMPARE(QCoreApplication::translate("PictureDescription", "%n ploch", nullptr, count),
                 text);
    }

    // Each language's own plural forms of the picture's description: Czech, Polish and Ukrainian
    // have three, and 21 takes a different one in each.
    void pluralsOfTheShippedLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, QStringList>> languages{
            {"cs", {"1 plocha", "2 plochy", "5 ploch", "21 ploch"}},
            {"pl", {"1 obszar", "2 obszary", "5 obszarów", "21 obszarów"}},
            {"uk", {"1 ділянка", "2 ділянки", "5 ділянок", "21 ділянка"}}};
        const int counts[] = {1, 2, 5, 21};
        for (const auto& [language, texts] : languages)
            for (int i = 0; i < 4; ++i)
                QTest::addRow("%s %d", language, counts[i])
                    << language << counts[i] << QStringLiteral("domek, ") + texts[i];
    }
    void pluralsOfTheShippedLanguages() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(InstallProgramTranslations(QStringLiteral("pinsola"), {language},
                                            {QStringLiteral(SHIPPED_CATALOGUES)}),
                 language);
        QCOMPARE(PictureDescription(QStringLiteral("domek"), count, std::nullopt), text);
    }
};

QTEST_GUILESS_MAIN(TestProgramTranslations)
#include "test_program_translations.moc"
