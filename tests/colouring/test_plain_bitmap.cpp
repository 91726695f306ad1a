// The reader and writer of plain-layout bitmaps against Qt's bitmap codec.

#include "bitmap/BitmapFile.h"
#include "bitmap/PlainBitmap.h"
#include "bitmap/PlainBitmapReader.h"
#include "bitmap/PlainBitmapWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <utility>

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

// Written into a file as saves write it, after bytes already there that it must leave alone.
QByteArray WrittenToFile(const QImage& image) {
    QTemporaryFile file;
    const QByteArray before = "kept";
    if (!file.open() || file.write(before) != before.size() || !WritePlainBitmapFile(image, file))
        return {};
    const qint64 end = file.pos();
    file.seek(0);
    const QByteArray bytes = file.readAll();
    return bytes.startsWith(before) && end == bytes.size() ? bytes.mid(before.size())
                                                           : QByteArray();
}

// The blue-green-red picture saves write from, its rows' padding bytes set to 0xA5.
QImage WithPaddingSet(const QImage& image) {
    QImage bgr = image.convertToFormat(QImage::Format_BGR888);
    for (int y = 0; y < bgr.height(); ++y)
        std::fill(bgr.scanLine(y) + bgr.width() * 3, bgr.scanLine(y) + bgr.bytesPerLine(),
                  uchar(0xA5));
    return bgr;
}

QImage ReadByQt(QByteArray bytes, int allocationLimitMegabytes = BitmapAllocationLimitMegabytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(allocationLimitMegabytes);
    return reader.read();
}

// A plain-layout file of the pattern picture, its padding bytes set to 0xA5 so that a reader
// that shows padding is caught; top-down stores the rows in picture order under a negative height.
QByteArray PlainFile(int width, int height, bool topDown = false) {
    const QImage image = PatternImage(width, height);
    const qint64 rowBytes = PlainBitmapRowBytes(width);
    QByteArray file = PlainBitmapHeader(width, topDown ? -height : height, 0, 0);
    for (int i = 0; i < height; ++i) {
        QByteArray row(rowBytes, char(0xA5));
        const uchar* rgb = image.constScanLine(topDown ? i : height - 1 - i);
        for (int x = 0; x < width; ++x) {
            row[x * 3] = char(rgb[x * 3 + 2]);
            row[x * 3 + 1] = char(rgb[x * 3 + 1]);
            row[x * 3 + 2] = char(rgb[x * 3]);
        }
        file += row;
    }
    return file;
}

template <class T> QByteArray WithField(QByteArray file, int offset, T value) {
    qToLittleEndian(value, file.data() + offset);
    return file;
}

// The layout our reader would take the open file in, as the loader finds it.
std::optional<PlainBitmapLayout> LayoutOf(QFile& file, int allocationLimitMegabytes) {
    const auto header = ParseBitmapHeader(file.peek(BitmapHeadBytes));
    return header ? PlainBitmapLayoutOf(*header, file.size(), allocationLimitMegabytes)
                  : std::nullopt;
}

} // namespace

class TestPlainBitmap : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Shared by all cases, so its buffer is reused across sizes as in the program.
    PlainBitmapReader reader_;

    QString Saved(const QByteArray& bytes) {
        const QString path = dir_.filePath("picture.bmp");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    std::optional<QImage>
    ReadByOurs(const QString& path, int allocationLimitMegabytes = BitmapAllocationLimitMegabytes) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const auto layout = LayoutOf(file, allocationLimitMegabytes);
        return layout ? reader_.Read(file, *layout) : std::nullopt;
    }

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
        // A blue-green-red picture's padding is never written; into a file its rows go straight
        // from its memory.
        QCOMPARE(Written(WithPaddingSet(image)), qtOutput.data());
        QCOMPARE(WrittenToFile(WithPaddingSet(image)), qtOutput.data());
        QCOMPARE(WrittenToFile(image), qtOutput.data());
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

    // Wherever our reader takes a file, Qt decodes the same pixels; ours leaves to Qt whatever is
    // not exactly the plain layout.
    void readerAgreesWithQt_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("ours");
        QTest::addColumn<int>("limitMegabytes");
        for (int width = 1; width <= 5; ++width)
            QTest::addRow("%dx3, %d padding bytes", width,
                          int(PlainBitmapRowBytes(width) - 3 * width))
                << PlainFile(width, 3) << true << 512;
        const QByteArray file = PlainFile(7, 5);
        QTest::newRow("top-down") << PlainFile(7, 5, true) << true << 512;
        QTest::newRow("wrong file size field") << WithField<quint32>(file, 2, 99) << true << 512;
        QTest::newRow("wrong image size field") << WithField<quint32>(file, 34, 7) << true << 512;
        QTest::newRow("bytes after the pixels") << file + QByteArray(9, '\x5A') << true << 512;
        QTest::newRow("data offset past the headers")
            << WithField<quint32>(file.left(54) + QByteArray(10, '\x33') + file.mid(54), 10, 64)
            << true << 512;
        QTest::newRow("data offset inside the headers")
            << WithField<quint32>(file, 10, 20) << true << 512;
        QTest::newRow("negative data offset") << WithField<qint32>(file, 10, -4) << true << 512;
        QTest::newRow("data offset past the end")
            << WithField<qint32>(file, 10, 4000) << false << 512;
        QTest::newRow("truncated by a byte") << file.chopped(1) << false << 512;
        QTest::newRow("headers only") << file.left(54) << false << 512;
        QTest::newRow("file header only") << file.left(14) << false << 512;
        QTest::newRow("oversized header") << WithField<quint32>(file, 14, 108) << false << 512;
        QTest::newRow("41-byte header") << WithField<quint32>(file, 14, 41) << false << 512;
        QTest::newRow("two planes") << WithField<quint16>(file, 26, 2) << false << 512;
        QTest::newRow("32 bits") << WithField<quint16>(file, 28, 32) << false << 512;
        QTest::newRow("run lengths") << WithField<quint32>(file, 30, 1) << false << 512;
        QTest::newRow("bit fields") << WithField<quint32>(file, 30, 3) << false << 512;
        QTest::newRow("no BM") << WithField<quint16>(file, 0, 0x4142) << false << 512;
        QTest::newRow("width 0") << WithField<qint32>(file, 18, 0) << false << 512;
        QTest::newRow("negative width") << WithField<qint32>(file, 18, -7) << false << 512;
        QTest::newRow("height 0") << WithField<qint32>(file, 22, 0) << false << 512;
        QTest::newRow("smallest height") << WithField<qint32>(file, 22, INT_MIN) << false << 512;
        QTest::newRow("claims 100000 x 100000")
            << WithField<qint32>(WithField<qint32>(file, 18, 100000), 22, 100000) << false << 512;
        // A 32-bit image of 512 x 512 takes exactly one megabyte.
        QTest::newRow("at the allocation limit") << PlainFile(512, 512) << true << 1;
        QTest::newRow("past the allocation limit") << PlainFile(512, 513) << false << 1;
    }
    void readerAgreesWithQt() {
        QFETCH(QByteArray, file);
        QFETCH(bool, ours);
        QFETCH(int, limitMegabytes);
        const std::optional<QImage> picture = ReadByOurs(Saved(file), limitMegabytes);
        QCOMPARE(picture.has_value(), ours);
        if (picture) {
            const QImage decoded = ReadByQt(file, limitMegabytes);
            QVERIFY(!decoded.isNull());
            QCOMPARE(picture->convertToFormat(QImage::Format_RGB32), decoded);
        }
    }

    // A picture handed out is never overwritten by the next file; once dropped, its memory
    // serves the next one.
    void heldPictureIsKept() {
        std::optional<QImage> first = ReadByOurs(Saved(PlainFile(6, 4)));
        QVERIFY(first);
        const QImage expected = first->copy();
        std::optional<QImage> second =
            ReadByOurs(Saved(WithField<quint8>(PlainFile(6, 4), 54, 0xEE)));
        QVERIFY(second);
        QCOMPARE(*first, expected);
        QVERIFY(*second != expected);
        const uchar* const memory = second->constBits();
        second.reset();
        const std::optional<QImage> smaller = ReadByOurs(Saved(PlainFile(5, 2)));
        QVERIFY(smaller);
        QCOMPARE(smaller->constBits(), memory);
    }

    // Memory about a picture's size serves the next one; memory far larger than the next one
    // needs goes back to the system.
    void farLargerMemoryGoesBack() {
        QVERIFY(ReadByOurs(Saved(PlainFile(2000, 2000))));
        const qsizetype large = reader_.HeldBytes();
        QVERIFY(large >= 2000 * 2000 * 3);
        QVERIFY(ReadByOurs(Saved(PlainFile(1900, 1500))));
        QCOMPARE(reader_.HeldBytes(), large);
        QVERIFY(ReadByOurs(Saved(PlainFile(6, 4))));
        QVERIFY(reader_.HeldBytes() < 1024);
    }

    // Pictures below the size worth keeping own their memory, which goes back with them.
    void smallPictureMemoryGoesBack() {
        const qint64 keptFrom = PlainBitmapRowBytes(20) * 20;
        reader_.KeepFrom(keptFrom);
        std::optional<QImage> kept = ReadByOurs(Saved(PlainFile(20, 20)));
        QVERIFY(kept);
        const qsizetype held = reader_.HeldBytes();
        QVERIFY(held >= keptFrom);
        std::optional<QImage> small = ReadByOurs(Saved(PlainFile(20, 19)));
        QVERIFY(small);
        QCOMPARE(small->convertToFormat(QImage::Format_RGB32), ReadByQt(PlainFile(20, 19)));
        QCOMPARE(reader_.HeldBytes(), 0);
        kept.reset();
        reader_.Recycle(std::move(*small));
        QCOMPARE(reader_.HeldBytes(), 0);
        reader_.KeepFrom(0);
    }

    void fileCutAfterItsHeaderWasRead() {
        const QString path = Saved(PlainFile(9, 9));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto layout = LayoutOf(file, BitmapAllocationLimitMegabytes);
        QVERIFY(layout);
        QVERIFY(QFile::resize(path, file.size() - 1));
        QVERIFY(!reader_.Read(file, *layout));
    }
};

QTEST_MAIN(TestPlainBitmap)
#include "test_plain_bitmap.moc"
