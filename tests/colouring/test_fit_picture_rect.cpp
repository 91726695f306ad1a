/*
 * Pins down the rectangle that FitPictureRect gives for a picture of pw by ph in an area of aw by
 * ah, and the sizes for which it gives none. The expected edges are exact, including their
 * one-pixel offsets, so a change in rounding shows up here.
 */
#include "drawing/FitPictureRect.h"

#include <QTest>

Q_DECLARE_METATYPE(TRect)

class TestFitPictureRect : public QObject {
    Q_OBJECT
private slots:
    void fits_data() {
        QTest::addColumn<int>("pw");
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("aw");
        QTest::addColumn<int>("ah");
        QTest::addColumn<TRect>("expected");
        QTest::newRow("wider 640x480") << 640 << 480 << 914 << 711 << TRect{0, 14, 914, 700};
        // Full width gives a height of 914 * 50 / 100 = 457. Half the spare 254 rows is 127, yet
        // the top is 128, and the bottom lies 458 below it.
        QTest::newRow("wider 100x50") << 100 << 50 << 914 << 711 << TRect{0, 128, 914, 586};
        // Equal ratios fill the height, as taller pictures do, so the one-pixel offsets fall on
        // the left and right edges.
        QTest::newRow("equal ratios") << 914 << 711 << 914 << 711 << TRect{1, 0, 916, 711};
        QTest::newRow("square") << 1000 << 1000 << 914 << 711 << TRect{102, 0, 814, 711};
        QTest::newRow("taller 300x800") << 300 << 800 << 914 << 711 << TRect{325, 0, 593, 711};
        QTest::newRow("one pixel") << 1 << 1 << 1 << 1 << TRect{1, 0, 3, 1};
    }
    void fits() {
        QFETCH(int, pw);
        QFETCH(int, ph);
        QFETCH(int, aw);
        QFETCH(int, ah);
        QFETCH(TRect, expected);
        const auto rect = FitPictureRect(pw, ph, aw, ah);
        QVERIFY(rect.has_value());
        QCOMPARE(*rect, expected);
    }

    void fails_data() {
        QTest::addColumn<int>("pw");
        QTest::addColumn<int>("ph");
        QTest::addColumn<int>("aw");
        QTest::addColumn<int>("ah");
        QTest::newRow("no picture width") << 0 << 10 << 914 << 711;
        QTest::newRow("no picture height") << 10 << 0 << 914 << 711;
        QTest::newRow("zero-wide area") << 10 << 10 << 0 << 711;
        QTest::newRow("zero-high area") << 10 << 10 << 914 << 0;
        // By the pattern of the equal-ratios row, the right edge would be the width plus 2, which
        // a 32-bit int cannot hold.
        QTest::newRow("beyond 32 bits") << 2147483647 << 1 << 2147483647 << 1;
    }
    void fails() {
        QFETCH(int, pw);
        QFETCH(int, ph);
        QFETCH(int, aw);
        QFETCH(int, ah);
        QVERIFY(!FitPictureRect(pw, ph, aw, ah).has_value());
    }
};

QTEST_APPLESS_MAIN(TestFitPictureRect)
#include "test_fit_picture_rect.moc"
