// The one-switch scanning cycle: one item per step through the groups that have items, and where
// a press sends it.

#include "access/ScanCycle.h"

#include <QTest>

#include <array>

// Lets an item be a column of the test tables and be fetched by type.
Q_DECLARE_METATYPE(ScanItem)

namespace {

using G = ScanGroup;
using Counts = std::array<int, 4>; // palette, regions, arrows, buttons

// The counts are captured by value, so the returned function can outlive its argument. The group's
// value is the index, which ties the order in Counts to the order of the enumerators.
ScanCounts Of(Counts counts) {
    return [counts](ScanGroup group) { return counts[std::size_t(group)]; };
}

} // namespace

class TestScanCycle : public QObject {
    Q_OBJECT
private slots:
    // Item indices start at 0: with four colours, index 3 is the last one and the next step leaves
    // the palette.
    void steps_data() {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<ScanItem>("from");
        QTest::addColumn<ScanItem>("next");
        const Counts all{4, 3, 2, 1};
        QTest::newRow("within the palette")
            << all << ScanItem{G::Palette, 1} << ScanItem{G::Palette, 2};
        QTest::newRow("palette to the areas")
            << all << ScanItem{G::Palette, 3} << ScanItem{G::Regions, 0};
        QTest::newRow("areas to the arrows")
            << all << ScanItem{G::Regions, 2} << ScanItem{G::Arrows, 0};
        QTest::newRow("arrows to the buttons")
            << all << ScanItem{G::Arrows, 1} << ScanItem{G::Buttons, 0};
        QTest::newRow("buttons back to the palette")
            << all << ScanItem{G::Buttons, 0} << ScanItem{G::Palette, 0};
        QTest::newRow("no arrows or buttons: areas back to the palette")
            << Counts{4, 3, 0, 0} << ScanItem{G::Regions, 2} << ScanItem{G::Palette, 0};
        // A group with no items is passed over within the same step, so the highlight never rests
        // on nothing.
        QTest::newRow("a picture without areas")
            << Counts{4, 0, 2, 0} << ScanItem{G::Palette, 3} << ScanItem{G::Arrows, 0};
        // Index 5 is left over from a picture with more areas. With two areas it counts as past
        // the end and moves on to the arrows; it is not pulled back to area 1.
        QTest::newRow("fewer areas than before")
            << Counts{4, 2, 2, 0} << ScanItem{G::Regions, 5} << ScanItem{G::Arrows, 0};
    }
    void steps() {
        QFETCH(Counts, counts);
        QFETCH(ScanItem, from);
        QFETCH(ScanItem, next);
        // The expected item is wrapped because the step returns an optional, which is empty when
        // no group has items.
        QCOMPARE(NextScanItem(from, Of(counts)), std::optional(next));
    }

    // A press leaves the group even from its middle and lands on the first item of the next one.
    void presses_data() {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<ScanItem>("pressed");
        QTest::addColumn<ScanItem>("next");
        const Counts all{4, 3, 2, 1};
        QTest::newRow("a colour goes to the areas")
            << all << ScanItem{G::Palette, 2} << ScanItem{G::Regions, 0};
        // Here a press differs from a step: the arrows and buttons have items, but a filled area
        // leads straight back to choosing a colour.
        QTest::newRow("an area goes back to the palette")
            << all << ScanItem{G::Regions, 1} << ScanItem{G::Palette, 0};
        QTest::newRow("an arrow goes to the buttons")
            << all << ScanItem{G::Arrows, 1} << ScanItem{G::Buttons, 0};
        QTest::newRow("a button goes to the palette")
            << all << ScanItem{G::Buttons, 0} << ScanItem{G::Palette, 0};
        // An empty target group is skipped in cycle order, as in a step.
        QTest::newRow("a colour, no areas: the arrows")
            << Counts{4, 0, 2, 1} << ScanItem{G::Palette, 0} << ScanItem{G::Arrows, 0};
        QTest::newRow("an arrow, no buttons: the palette")
            << Counts{4, 3, 2, 0} << ScanItem{G::Arrows, 0} << ScanItem{G::Palette, 0};
    }
    void presses() {
        QFETCH(Counts, counts);
        QFETCH(ScanItem, pressed);
        QFETCH(ScanItem, next);
        QCOMPARE(ScanItemAfterPress(pressed, Of(counts)), std::optional(next));
    }

    void startAndEmptyCycle() {
        QCOMPARE(FirstScanItem(Of({4, 3, 2, 1})), std::optional(ScanItem{G::Palette, 0}));
        QCOMPARE(FirstScanItem(Of({0, 3, 2, 1})), std::optional(ScanItem{G::Regions, 0}));
        QCOMPARE(FirstScanItem(Of({0, 0, 0, 0})), std::nullopt);
        // The starting item itself no longer exists here; the search must end after one round and
        // not loop.
        QCOMPARE(NextScanItem({G::Palette, 0}, Of({0, 0, 0, 0})), std::nullopt);
    }

    // The regions are counted only when the cycle comes to them.
    void regionsAreCountedOnlyWhenReached() {
        int asked = 0;
        // Each group claims four items, and the counter goes up only when the regions are asked
        // for.
        const ScanCounts counts = [&](ScanGroup group) {
            asked += group == G::Regions;
            return 4;
        };
        QVERIFY(FirstScanItem(counts));
        // Palette item 1 has a successor in its own group, so no other group needs counting.
        QVERIFY(NextScanItem({G::Palette, 1}, counts));
        QCOMPARE(asked, 0);
        // Item 3 is the last of four colours, so now the regions must be counted, and just once
        // for the whole step.
        QVERIFY(NextScanItem({G::Palette, 3}, counts));
        QCOMPARE(asked, 1);
    }
};

QTEST_APPLESS_MAIN(TestScanCycle)
#include "test_scan_cycle.moc"
