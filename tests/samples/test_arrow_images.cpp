#include <QImage>
#include <QSet>
#include <QTest>

// The arrow buttons' pictures: compiled in, 64 x 32 in at most 16 colours, a
// red arrow on a transparent background, pointing the way its name says.
class TestArrowImages : public QObject {
    Q_OBJECT

private slots:
    void arrow_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<bool>("pointsLeft");
        QTest::newRow("left") << QStringLiteral(":/pinsola/arrow_left.png") << true;
        QTest::newRow("right") << QStringLiteral(":/pinsola/arrow_right.png") << false;
    }

    void arrow() {
        QFETCH(QString, resource);
        QFETCH(bool, pointsLeft);
        const QImage image = QImage(resource).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(resource));
        QCOMPARE(image.size(), QSize(64, 32));

        QSet<QRgb> colors;
        int reddish = 0;
        int tipColumn = pointsLeft ? image.width() : -1;
        int tipRow = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                colors.insert(pixel);
                if (qAlpha(pixel) == 0)
                    continue;
                QCOMPARE(qAlpha(pixel), 255);
                if (qRed(pixel) > 2 * qGreen(pixel) && qRed(pixel) > 2 * qBlue(pixel))
                    ++reddish;
                if (pointsLeft ? x < tipColumn : x > tipColumn) {
                    tipColumn = x;
                    tipRow = y;
                }
            }
        }
        QVERIFY2(colors.size() <= 16, qPrintable(QString::number(colors.size())));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(63, 31)), 0);
        QVERIFY(reddish > image.width() * image.height() / 5);
        // The head's point, the pixel furthest in the arrow's direction, sits at mid-height.
        QVERIFY2(qAbs(tipRow - 16) <= 2, qPrintable(QString::number(tipRow)));
    }
};

QTEST_GUILESS_MAIN(TestArrowImages)
#include "test_arrow_images.moc"
