// Every bitmap variant the loader accepts, and the same files cut short.

#include "BitmapFile.h"
#include "FaultSupport.h"

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The picture every variant holds (see tests/fuzz/make_seeds.py): K black, W white, G grey,
// R red, top row first.
const char* const Picture[] = {
    "KKKKKKKKK", "KRWWGWWWK", "KWWWGWWWK", "KWWWGWWWK", "KWWWGWWKK", "KKKKKKKKK",
};

// Colours as the variants carry them: 16-bit ones lose the low bits of each component.
char Classify(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r == 0 && g == 0 && b == 0)
        return 'K';
    if (r >= 248 && g >= 248 && b >= 248)
        return 'W';
    if (r == g && g == b && r >= 120 && r <= 136)
        return 'G';
    if (r >= 248 && g == 0 && b == 0)
        return 'R';
    return '?';
}

} // namespace

class TestBitmapFiles : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString Copy(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        WriteAll(path, bytes);
        return path;
    }

private slots:
    void variant_data() {
        QTest::addColumn<QString>("path");
        const QDir bitmaps(BITMAP_VARIANTS_DIR);
        const QStringList names = bitmaps.entryList({"*.bmp"}, QDir::Files, QDir::Name);
        QVERIFY(names.size() >= 16);
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << bitmaps.filePath(name);
    }

    // Read the right way up, with every colour in its place.
    void variant() {
        QFETCH(QString, path);
        const std::optional<QImage> image = ReadBitmapFile(path);
        QVERIFY(image);
        QCOMPARE(image->size(), QSize(9, 6));
        const bool twoColours = path.endsWith("1bit.bmp");
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 9; ++x) {
                char expected = Picture[y][x];
                if (twoColours && expected != 'W')
                    expected = 'K';
                QVERIFY2(Classify(image->pixel(x, y)) == expected,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        // Bytes after the pixel data change nothing.
        const QByteArray bytes = ReadAll(path);
        QCOMPARE(ReadBitmapFile(Copy("longer.bmp", bytes + QByteArray(100, '\xA5'))), image);
    }

    // A file of several megabytes, with padded rows, reads back pixel for pixel.
    void largeFile() {
        QImage picture(1501, 900, QImage::Format_RGB888);
        for (int y = 0; y < picture.height(); ++y) {
            uchar* row = picture.scanLine(y);
            for (int i = 0; i < picture.width() * 3; ++i)
                row[i] = uchar(i * 7 + y * 13);
        }
        const QString path = dir_.filePath("large.bmp");
        QVERIFY(QImageWriter(path, "bmp").write(picture));
        const std::optional<QImage> image = ReadBitmapFile(path);
        QVERIFY(image);
        QCOMPARE(image->convertToFormat(QImage::Format_RGB888), picture);
    }

    // Qt reads a file cut short as a partly blank picture; the loader refuses it.
    void variantCutShort_data() { variant_data(); }
    void variantCutShort() {
        QFETCH(QString, path);
        const QByteArray bytes = ReadAll(path);
        for (const int cut : {1, 4, 30})
            QVERIFY2(!ReadBitmapFile(Copy("short.bmp", bytes.chopped(cut))),
                     qPrintable(QString::number(cut)));
    }

    void noReadableBitmap_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray huge = ReadAll(QString(BITMAP_VARIANTS_DIR) + "/24bit.bmp");
        qToLittleEndian<qint32>(100000, huge.data() + 18);
        qToLittleEndian<qint32>(100000, huge.data() + 22);
        QTest::newRow("zero bytes") << QByteArray();
        QTest::newRow("file header only") << huge.left(14);
        QTest::newRow("claims 100000 x 100000") << huge;
        QTest::newRow("run lengths without their length")
            << ReadAll(QString(BITMAP_VARIANTS_DIR) + "/rle8.bmp").replace(34, 4, QByteArray(4, 0));
    }
    void noReadableBitmap() {
        QFETCH(QByteArray, bytes);
        QVERIFY(!ReadBitmapFile(Copy("bad.bmp", bytes)));
    }
};

QTEST_MAIN(TestBitmapFiles)
#include "test_bitmap_files.moc"
