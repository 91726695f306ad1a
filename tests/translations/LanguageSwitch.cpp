/*
 * Compares the language a program speaks with the one in PINSOLA_EXPECTED. SpeakAsStarted comes
 * before the window is built, because tr() looks a text up when it is called. ExpectSpoken then
 * searches the finished window's accessibility tree for the text Expected picks.
 */
#include "LanguageSwitch.h"

#include "translations/ProgramTranslations.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

namespace {

// Every name and description a screen reader finds under the node.
QStringList AccessibleTexts(QAccessibleInterface* node) {
    QStringList texts{node->text(QAccessible::Name), node->text(QAccessible::Description)};
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            texts << AccessibleTexts(child);
    return texts;
}

} // namespace

bool GermanExpected() {
    return qEnvironmentVariable("PINSOLA_EXPECTED") == QLatin1String("de");
}

QString Expected(const char* source, const char* german) {
    return QString::fromUtf8(GermanExpected() ? german : source);
}

void SpeakAsStarted(const QString& program) {
    const QString loaded =
        InstallProgramTranslations(program, UserLanguages(), {QStringLiteral(SHIPPED_CATALOGUES)});
    // An empty name means no catalogue was installed, so the source texts show.
    QCOMPARE(loaded, GermanExpected() ? QStringLiteral("de") : QString());
}

// A failed check returns from this function only; the calling test runs on.
void ExpectSpoken(QWidget& window, const char* source, const char* german) {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window);
    QVERIFY(root);
    const QStringList texts = AccessibleTexts(root);
    // The match is on a whole name or description, not on part of one.
    QVERIFY2(texts.contains(Expected(source, german)),
             qPrintable(texts.join(QLatin1String(" | "))));
}
