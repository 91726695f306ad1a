// The writer of work copies against Qt's bitmap codec.

#include "PlainBitmapWriter.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTest>

namespace {

// Every byte differs from its neighbours, so a swapped channel or a shifted row shows.
QImage PatternImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int i = 0; i < width * 3; ++i)
            row[i] = uchar(i * 7 + y * 13 + 1);
    }
    return image;
}

QByteArray Written(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return WritePlainBitmap(image, buffer) ? buffer.data() : QByteArray();
}

QImage ReadByQt(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

class TestPlainBitmap : public QObject {
    Q_OBJECT

private slots:
    // Each width pads its rows differently; the large picture spans many write blocks.
    void writtenPictureReadsBack_data() {
        QTest::addColumn<QSize>("size");
        for (int width = 1; width <= 17; ++width)
            QTest::addRow("%dx3", width) << QSize(width, 3);
        QTest::addRow("1x1") << QSize(1, 1);
        QTest::addRow("large") << QSize(4001, 700);
    }
    void writtenPictureReadsBack() {
        QFETCH(QSize, size);
        const QImage image = PatternImage(size.width(), size.height());
        const QByteArray bytes = Written(image);
        QCOMPARE(ReadByQt(bytes).convertToFormat(QImage::Format_RGB888), image);
        // Byte for byte what Qt's own writer makes of it, headers and padding included.
        QBuffer qtOutput;
        qtOutput.open(QIODevice::WriteOnly);
        QVERIFY(QImageWriter(&qtOutput, "bmp").write(image));
        QCOMPARE(bytes, qtOutput.data());
    }

    void writtenFromOtherFormats() {
        const QImage image = PatternImage(5, 4).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ReadByQt(Written(image)), image);
    }

    void refusedWrite() {
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        QVERIFY(!WritePlainBitmap(PatternImage(3, 3), readOnly));
        QBuffer empty;
        empty.open(QIODevice::WriteOnly);
        QVERIFY(!WritePlainBitmap(QImage(), empty));
    }
};

QTEST_MAIN(TestPlainBitmap)
#include "test_plain_bitmap.moc"
