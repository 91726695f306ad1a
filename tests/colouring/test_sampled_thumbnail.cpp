// The chooser's fast path for plain bitmaps against a thumbnail sampled from Qt's own decoding of
// the same file: row padding, row order, tiny and extreme pictures, and parts of a work copy.

#include "bitmap/PlainBitmap.h"
#include "chooser/SampledThumbnail.h"
#include "support/ReferenceThumbnail.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A plain bitmap of random pixels, so that a misplaced row or byte shows; top-down ones store
// their rows in the other order under a negative height.
QByteArray RandomPlainBitmap(int width, int height, bool topDown) {
    // The header is written first with a positive height, which in the BMP format means that the
    // rows follow from the bottom one up.
    QByteArray bytes = PlainBitmapHeader(width, height, 2835, 2835);
    // Byte 22 is the height field of a BMP header. Only its sign changes: the same random rows are
    // then read with the first one as the top of the picture.
    if (topDown)
        qToLittleEndian<qint32>(-height, bytes.data() + 22);
    // Seeding from the size gives the same pixels on each run, so a failing row can be repeated.
    QRandomGenerator random(quint32(width * 7919 + height));
    // The row is zeroed once and the loop fills only its first 3 * width bytes, so the padding
    // stays zero. At width 401 that is 1203 pixel bytes and one byte of padding.
    QByteArray row(PlainBitmapRowBytes(width), '\0');
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < 3 * width; ++x)
            row[x] = char(random.bounded(256));
        bytes += row;
    }
    return bytes;
}

// A file that Qt can't read gives a null image here, which the size check in the calling test
// catches.
QImage DecodedByQt(const QString& path) {
    QImage image(path, "bmp");
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestSampledThumbnail : public QObject {
    Q_OBJECT
private slots:
    // A null part stands for the whole picture. Rows are padded to four bytes, so the padding
    // equals width mod 4: 401 gives 1, 402 gives 2, 403 gives 3 and 404 none.
    void matchesQtsDecoding_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("thumbnail");
        const QSize box(200, 150);
        QTest::newRow("padding 1") << QSize(401, 300) << false << QRect() << box << QSize(200, 150);
        QTest::newRow("padding 2") << QSize(402, 301) << false << QRect() << box << QSize(200, 150);
        QTest::newRow("padding 3") << QSize(403, 302) << false << QRect() << box << QSize(200, 150);
        QTest::newRow("no padding")
            << QSize(404, 303) << false << QRect() << box << QSize(200, 150);
        QTest::newRow("top-down, padding 1")
            << QSize(401, 300) << true << QRect() << box << QSize(200, 150);
        // At the box's full height this picture would be 1003 * 150 / 501 = 300 wide, too much for
        // 200, so the width decides: 501 * 200 / 1003 = 99.9, cut to 99. A 401 x 300 picture comes
        // to 200.5, cut to 200, and keeps the full height.
        QTest::newRow("top-down, padding 3")
            << QSize(1003, 501) << true << QRect() << box << QSize(200, 99);
        QTest::newRow("1 x 1") << QSize(1, 1) << false << QRect() << box << QSize(1, 1);
        QTest::newRow("1 x 1, top-down") << QSize(1, 1) << true << QRect() << box << QSize(1, 1);
        QTest::newRow("smaller than the box, kept")
            << QSize(7, 5) << false << QRect() << box << QSize(7, 5);
        // Scaled to a width of 200, three rows come to 0.06 of a pixel; a side never drops below
        // 1.
        QTest::newRow("very wide") << QSize(10001, 3) << false << QRect() << box << QSize(200, 1);
        QTest::newRow("very tall") << QSize(3, 9000) << true << QRect() << box << QSize(1, 150);
        QTest::newRow("a work copy's frame")
            << QSize(803, 601) << false << QRect(101, 50, 401, 301) << box << QSize(199, 150);
        // Only 203 x 201 pixels of this frame lie in the picture, and 203 * 150 / 201 = 151.5 is
        // cut to 151.
        QTest::newRow("a frame reaching past the picture")
            << QSize(403, 301) << true << QRect(200, 100, 1000, 1000) << box << QSize(151, 150);
    }
    void matchesQtsDecoding() {
        QFETCH(QSize, picture);
        QFETCH(bool, topDown);
        QFETCH(QRect, part);
        QFETCH(QSize, box);
        QFETCH(QSize, thumbnail);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(RandomPlainBitmap(picture.width(), picture.height(), topDown));
        // QFile buffers its writes, so the file must be closed before it is read back by path.
        file.close();

        const auto sampled = SampledPlainBitmap(path, part, box);
        QVERIFY(sampled);
        QCOMPARE(sampled->size(), thumbnail);
        const QImage decoded = DecodedByQt(path);
        QCOMPARE(decoded.size(), picture);
        // The reference is clipped to the picture just as the fast path has to clip it.
        const QRect source = part.isNull() ? decoded.rect() : part.intersected(decoded.rect());
        QCOMPARE(*sampled, ReferenceThumbnail(decoded, source, thumbnail));
    }

    // Whatever is not exactly the plain layout is left to Qt's decoder.
    void leavesOtherFilesToQt_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray plain = RandomPlainBitmap(5, 4, false);
        // A row of 5 pixels is 15 bytes and one of padding, so the byte cut off here is padding.
        // No pixel is lost, yet the file is refused.
        QTest::newRow("one byte short") << plain.chopped(1);
        QTest::newRow("header only") << plain.left(PlainBitmapHeaderBytes);
        QTest::newRow("empty") << QByteArray();
        // The copy detaches when it is written to, so the plain bytes stay good for the rows
        // below.
        QByteArray thirtyTwoBits = plain;
        qToLittleEndian<quint16>(32, thirtyTwoBits.data() + 28);
        QTest::newRow("32 bits a pixel") << thirtyTwoBits;
        QByteArray noWidth = plain;
        qToLittleEndian<qint32>(0, noWidth.data() + 18);
        QTest::newRow("no width") << noWidth;
    }
    void leavesOtherFilesToQt() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.bmp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(!SampledPlainBitmap(path, QRect(), QSize(200, 150)));
    }
};

QTEST_APPLESS_MAIN(TestSampledThumbnail)
#include "test_sampled_thumbnail.moc"
