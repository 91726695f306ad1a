// What a screen reader finds in Pinsola's window, walked in-process through QAccessible: every
// visible control has a name and the right role, each swatch is named by its colour, and the
// picture is described by its name and regions, anew as the mark moves and regions fill. (Without
// an accessibility bridge the events themselves reach nobody, so the test listens where they
// start.)

#include "support/AccessibleTree.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "translations/ProgramTranslations.h"
#include "ui/PalettePanel.h"
#include "ui/RegionFocus.h"

#include <QAccessible>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

namespace {

const ExpectedControls& PinsolaControls() {
    using R = QAccessible::Role;
    static const ExpectedControls expected{
        {"MainForm", {R::Window, "Pinsola"}},
        {"Panel1", {R::Grouping, "Barvy"}},
        {"PaintBox1", {R::Grouping, "Paleta"}},
        {"Panel2", {R::Grouping, "Kreslicí plocha"}},
        {"Image1", {R::Graphic, "Obrázek"}},
        {"Panel3", {R::Grouping, "Tlačítka"}},
        {"SpeedButton1", {R::Button, "Předchozí obrázek"}},
        {"SpeedButton2", {R::Button, "Další obrázek"}},
        {"Label1", {R::StaticText, {}}},
        {"UndoButton", {R::Button, "Zpět"}},
        {"PrintButton", {R::Button, "Tisk"}},
        {"SaveButton", {R::Button, "Uložit obrázek"}},
        {"ScanFrame", {R::Indicator, "Výběr"}},
    };
    return expected;
}

QAccessibleInterface* Of(const TMainForm& form, const char* name) {
    return QAccessible::queryAccessibleInterface(Child(form, name));
}

QString DescriptionOf(const TMainForm& form) {
    return Of(form, "Image1")->text(QAccessible::Description);
}

} // namespace

class TestPinsolaAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    std::unique_ptr<TMainForm> Start(const QByteArray& settings = {}) {
        return StartActive(folder_->Path(), settings);
    }

private slots:
    void initTestCase() { InstallSourcePlurals(QStringLiteral("pinsola")); }

    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        WriteBmp(folder_->Templates() + "mřížka.bmp", GridPicture({6, 4, 40, 4}));
        WriteBmp(folder_->Templates() + "pokoje.bmp", TwoRooms(QSize(300, 200)));
    }

    void everyVisibleControlIsNamed_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::newRow("as shipped") << QByteArray();
        QTest::newRow("every button, scanning")
            << QByteArray("tlacitko_zpet=1\ntlacitko_tisk=1\ntlacitko_ulozit=1\nskenovani=5000\n");
    }
    void everyVisibleControlIsNamed() {
        QFETCH(QByteArray, settings);
        auto form = Start(settings);
        QVERIFY(form);
        const AccessibleWalk walk = WalkAccessibleTree(form.get(), PinsolaControls());
        QVERIFY2(walk.Problems.isEmpty(), qPrintable(walk.Problems.join(", ")));
        QCOMPARE(walk.MetControls, walk.ShownControls);
        // The palette's parts: a button per swatch, then the current colour.
        QCOMPARE(walk.Parts.size(), 21);
        QCOMPARE(walk.Parts.back(), QString("Aktuální barva: bílá"));
    }

    // Each swatch is a button named by its colour; pressing it picks the colour, and the
    // current colour's name follows.
    void swatchesAreButtonsNamedByColor() {
        auto form = Start();
        QVERIFY(form);
        QAccessibleInterface* palette = Of(*form, "PaintBox1");
        QCOMPARE(palette->childCount(), 21);
        QAccessibleInterface* red = palette->child(4);
        QCOMPARE(red->role(), QAccessible::Button);
        QCOMPARE(red->text(QAccessible::Name), QString("červená"));
        QCOMPARE(palette->child(1)->text(QAccessible::Name), QString("žlutá"));
        QCOMPARE(palette->indexOfChild(red), 4);
        auto* panel = Child<PalettePanel>(*form, "PaintBox1");
        const PaletteGeometry geometry = panel->Geometry();
        const TRect swatch = geometry.Swatch(4, geometry.SwatchHeight());
        QVERIFY(red->rect().contains(panel->mapToGlobal(
            QPoint((swatch.Left + swatch.Right) / 2, (swatch.Top + swatch.Bottom) / 2))));
        red->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form->CurrentColor(), form->Settings().Palette[4]);
        QCOMPARE(palette->child(20)->role(), QAccessible::Graphic);
        QCOMPARE(palette->child(20)->text(QAccessible::Name), QString("Aktuální barva: červená"));
    }

    // The description names the picture and counts its regions; the mark's region and its colour
    // join it, and a screen reader is told each time.
    void pictureDescriptionFollowsTheMark() {
        auto form = Start();
        QVERIFY(form);
        QCOMPARE(DescriptionOf(*form), QString("mřížka, 24 ploch"));
        // What a listening screen reader is told of.
        QSignalSpy told(Child(*form, "Image1")->findChild<RegionFocus*>(),
                        &RegionFocus::DescriptionChanged);
        QTest::keyClick(form.get(), Qt::Key_Right);
        QTest::keyClick(form.get(), Qt::Key_Up);
        QTest::keyClick(form.get(), Qt::Key_Left);
        // From the cell nearest the centre, (2, 1) or (3, 1), up and left: the top row's second
        // or third cell.
        const QString top = DescriptionOf(*form);
        QVERIFY2(top == "mřížka, 24 ploch, vybraná plocha 2 z 24: bílá" ||
                     top == "mřížka, 24 ploch, vybraná plocha 3 z 24: bílá",
                 qPrintable(top));
        QTest::keyClick(form.get(), Qt::Key_Tab, Qt::NoModifier);
        QTest::keyClick(form.get(), Qt::Key_Space);
        const QString filled = DescriptionOf(*form);
        QCOMPARE(filled, QString(top).replace("bílá", "žlutá"));
        QCOMPARE(told.size(), 4);

        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(DescriptionOf(*form), QString("pokoje, 2 plochy"));
    }
};

QTEST_MAIN(TestPinsolaAccessibility)
#include "test_pinsola_accessibility.moc"
