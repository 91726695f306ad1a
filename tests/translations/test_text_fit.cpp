// Every text of the fixed layouts fits its control in every language: Chromik's designed window
// and About box, whose controls keep their designed sizes, and the captions of Pinsola's bottom
// bar, drawn on cards of a fixed size. A text that does not fit needs a shorter wording.
//
// The pseudo-language runs through the same table, so a new text is checked before anyone
// translates it: it must leave room for a translation 40 % longer. Chromik's two windows show only
// texts of their design, some of which fill their controls as designed; translators get those with
// their pixel budgets instead.
//
// PINSOLA_FIT_CATALOGUES and PINSOLA_FIT_LANGUAGES (separated by blanks or commas) point the test
// at a translator's own catalogues before they are part of the build.

#include "narrowfont/NarrowedToFit.h"
#include "ui/ButtonPictures.h"
#include "window/TAboutBox.h"
#include "window/TForm1.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QString Pseudo = QStringLiteral("pseudo");

QString CatalogueFolder(const QString& language) {
    if (language == Pseudo)
        return QStringLiteral(PSEUDO_CATALOGUES);
    const QString own = qEnvironmentVariable("PINSOLA_FIT_CATALOGUES");
    return own.isEmpty() ? QStringLiteral(SHIPPED_CATALOGUES) : own;
}

QStringList Languages() {
    const QString own = qEnvironmentVariable("PINSOLA_FIT_LANGUAGES");
    if (!own.isEmpty())
        return own.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    return QString::fromLatin1(SHIPPED_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts)
           << Pseudo;
}

// The room a control gives its text: a label's contents, a button's face inside its bevel.
int RoomFor(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return control.style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }
    const auto* label = qobject_cast<const QLabel*>(&control);
    return label->contentsRect().width() - 2 * qMax(label->indent(), 0) - 2 * label->margin();
}

// The bar captions that fill their room already in the source; any other caption must leave room
// for a translation 40 % longer.
const QStringList& TightCaptions() {
    static const QStringList texts{QStringLiteral("Obrázky")};
    return texts;
}

// The source text inside a pseudo-language text: "Zpět" from "⟦Zpět~~⟧".
QString PseudoSource(const QString& pseudo) {
    static const QRegularExpression marked(QStringLiteral("^\\x{27E6}(.*?)~*\\x{27E7}$"));
    const QRegularExpressionMatch match = marked.match(pseudo);
    return match.hasMatch() ? match.captured(1) : pseudo;
}

QString Text(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return qobject_cast<const QLabel*>(&control)->text();
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    // A text fits where the font it is drawn in, narrowed no further than to three quarters of its
    // width, draws it within the room.
    static void CheckFit(const QString& language, const QString& text, const QFont& font, int room,
                         bool tightByDesign) {
        const int needed = QFontMetrics(font).horizontalAdvance(text);
        const int stretch = font.stretch() == QFont::AnyStretch ? 100 : font.stretch();
        if (needed <= room && stretch >= QFont::Condensed)
            return;
        const QString fault = QStringLiteral("\"%1\" needs %2 px of %3 at %4 % width")
                                  .arg(text)
                                  .arg(needed)
                                  .arg(room)
                                  .arg(stretch);
        if (language == Pseudo && tightByDesign)
            QSKIP(
                qPrintable(fault + QStringLiteral(": tight by design; translators get its room")));
        QFAIL(qPrintable(fault));
    }

    // The program's catalogue for the language, installed for the life of the object.
    static std::unique_ptr<QTranslator> Install(const QString& program, const QString& language) {
        auto translator = std::make_unique<QTranslator>();
        const QString path =
            QDir(CatalogueFolder(language)).filePath(program + QLatin1Char('_') + language);
        if (!translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
            return nullptr;
        return translator;
    }

    // The window's controls that show a text of the design, by object name.
    static void AddDesignRows(const QString& language, const QWidget& window) {
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (!qobject_cast<const QLabel*>(control) &&
                !qobject_cast<const QAbstractButton*>(control))
                continue;
            if (Text(*control).isEmpty())
                continue;
            const QString row = language + QLatin1Char('/') + control->objectName();
            QTest::newRow(qPrintable(row))
                << language << window.objectName() << control->objectName();
        }
    }

private slots:
    void chromikControls_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // The controls are the same in every language; the source texts name them.
        const std::unique_ptr<TForm1> form = TForm1::ShowNew();
        TAboutBox about;
        for (const QString& language : Languages()) {
            AddDesignRows(language, *form);
            AddDesignRows(language, about);
        }
    }
    void chromikControls() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, control);
        const auto translator = Install(QStringLiteral("chromik"), language);
        QVERIFY2(translator, qPrintable(QStringLiteral("no chromik catalogue for ") + language));
        const std::unique_ptr<TForm1> form = TForm1::ShowNew();
        TAboutBox about;
        const QWidget& shown = window == about.objectName() ? static_cast<QWidget&>(about) : *form;
        const auto* widget = shown.findChild<QWidget*>(control);
        QVERIFY(widget);
        // Every text of these two windows is one of their design.
        CheckFit(language, Text(*widget), widget->font(), RoomFor(*widget), true);
    }

    void barCaptions_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<BarButton>("button");
        for (const QString& language : Languages()) {
            for (const auto& [name, button] :
                 {std::pair{"Undo", BarButton::Undo}, std::pair{"Print", BarButton::Print},
                  std::pair{"Save", BarButton::Save}, std::pair{"Pictures", BarButton::Pictures}})
                QTest::addRow("%s/%s", qPrintable(language), name) << language << button;
        }
    }
    void barCaptions() {
        QFETCH(QString, language);
        QFETCH(BarButton, button);
        const auto translator = Install(QStringLiteral("pinsola"), language);
        QVERIFY2(translator, qPrintable(QStringLiteral("no pinsola catalogue for ") + language));
        const QString caption = BarButtonCaption(button);
        CheckFit(language, caption, NarrowedToFit(BarCaptionFont(), caption, BarCaptionWidth()),
                 BarCaptionWidth(), TightCaptions().contains(PseudoSource(caption)));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
