// Where the magnifier goes while picking: beside the pointer, flipped at the screen's edges,
// always on the screen and never over the pointer's pixel or the square it shows.

#include "model/MagnifierGeometry.h"

#include <QTest>

class TestMagnifierGeometry : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void neverCoversWhatItShows();
    void centreIsThePointersPixel();
};

void TestMagnifierGeometry::placement_data() {
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");

    const QRect screen(0, 0, 1920, 1080);
    // The gap to the pointer is 24 pixels each way: 500 + 24 and 400 + 24.
    QTest::newRow("middle: below right") << QPoint(500, 400) << screen << QPoint(524, 424);
    // To the right it would pass column 1919, so it flips: its last column is 1900 - 24 = 1876
    // and, being 154 wide, its first is 1723. The + 1 counts the last column itself.
    QTest::newRow("right edge: to the left")
        << QPoint(1900, 400) << screen << QPoint(1900 - 24 - 154 + 1, 424);
    QTest::newRow("bottom edge: above")
        << QPoint(500, 1070) << screen << QPoint(524, 1070 - 24 - 174 + 1);
    QTest::newRow("last pixel: above left")
        << QPoint(1919, 1079) << screen << QPoint(1919 - 24 - 154 + 1, 1079 - 24 - 174 + 1);
    // It starts at 1766 and ends at 1766 + 153 = 1919, the last column, so there is no flip yet.
    QTest::newRow("exactly fits on the right")
        << QPoint(1920 - 24 - 154, 0) << screen << QPoint(1920 - 154, 24);
    QTest::newRow("second screen to the right")
        << QPoint(1930, 10) << QRect(1920, 0, 1280, 1024) << QPoint(1954, 34);
    // Neither side has room: the right would end at 277 and the left start at -77, so it is held
    // at 0.
    QTest::newRow("screen too small: kept on it")
        << QPoint(100, 100) << QRect(0, 0, 200, 200) << QPoint(0, 0);
}

void TestMagnifierGeometry::placement() {
    QFETCH(QPoint, pointer);
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    QCOMPARE(MagnifierPosition(pointer, screen), position);
}

void TestMagnifierGeometry::neverCoversWhatItShows() {
    const QRect screen(0, 0, 1920, 1080);
    // Steps of 7 keep this quick yet reach x 1918 and y 1078, where both flips are needed.
    for (int y = 0; y < screen.height(); y += 7) {
        for (int x = 0; x < screen.width(); x += 7) {
            const QPoint pointer(x, y);
            const QRect magnifier(MagnifierPosition(pointer, screen), MagnifierSize());
            QVERIFY(screen.contains(magnifier));
            QVERIFY(!magnifier.intersects(MagnifiedSquare(pointer)));
        }
    }
}

void TestMagnifierGeometry::centreIsThePointersPixel() {
    QCOMPARE(MagnifierSize(), QSize(154, 174));
    const QRect square = MagnifiedSquare(QPoint(100, 50));
    // The square reaches 9 pixels each way from the pointer: 100 - 9 = 91, 50 - 9 = 41, and 9 + 1
    // + 9 = 19.
    QCOMPARE(square, QRect(91, 41, 19, 19));
    // The centre pixel's cell: 9 cells of 8 pixels and the border before it.
    QCOMPARE(MagnifiedCentre(), QRect(73, 73, 8, 8));
}

QTEST_APPLESS_MAIN(TestMagnifierGeometry)

#include "test_magnifier_geometry.moc"
