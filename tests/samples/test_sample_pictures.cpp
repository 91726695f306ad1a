/*
 * Checks the bitmap files in the folder that the build names through SAMPLES_DIR. Each test lists
 * the folder afresh, so a bitmap added there is picked up without a change here. One test runs
 * once per file and counts its pixels; the last one gathers the sizes of all the files and asks
 * whether at least one file has each wanted shape or size.
 */
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QTest>

#include <algorithm>
#include <functional>

// The bundled templates must load as bitmaps and fill cleanly: outlines of
// pure black on pure white, in a spread of shapes and sizes.
class TestSamplePictures : public QObject {
    Q_OBJECT

private:
    static QStringList sampleFiles() {
        // These are bare names without the folder, so readBmp joins the folder on again.
        return QDir(QStringLiteral(SAMPLES_DIR))
            .entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    }

    static QImage readBmp(const QString& fileName) {
        QImageReader reader(QDir(QStringLiteral(SAMPLES_DIR)).filePath(fileName), "bmp");
        // With detection off only the BMP reader is tried, so a PNG renamed to .bmp gives a null
        // image instead of loading.
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

private slots:
    void atLeastSixSamples() {
        QVERIFY2(sampleFiles().size() >= 6, qPrintable(sampleFiles().join(", ")));
    }

    void eachIsAPureBlackAndWhiteBitmap_data() {
        QTest::addColumn<QString>("fileName");
        for (const QString& fileName : sampleFiles())
            QTest::newRow(qPrintable(fileName)) << fileName;
    }

    void eachIsAPureBlackAndWhiteBitmap() {
        QFETCH(QString, fileName);
        // Converting a null image gives a null image, so one check afterwards covers a failed read
        // as well.
        const QImage image = readBmp(fileName).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!image.isNull(), "not readable as a Windows bitmap");

        qsizetype black = 0;
        qsizetype white = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Rebuilding the colour sets the top byte to 0xFF, as qRgb does for the two
                // constants, so only red, green and blue decide.
                const QRgb color = qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
                if (color == qRgb(0, 0, 0))
                    ++black;
                else if (color == qRgb(255, 255, 255))
                    ++white;
                else
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
            }
        }
        QVERIFY(black > 0);
        QVERIFY(white > black);
    }

    void samplesCoverShapesAndSizes() {
        QList<QSize> sizes;
        for (const QString& fileName : sampleFiles())
            sizes.append(readBmp(fileName).size());
        const auto some = [&sizes](const std::function<bool(QSize)>& wanted) {
            return std::any_of(sizes.cbegin(), sizes.cend(), wanted);
        };
        // Allows a fifth either way, in whole numbers: for 200 by 150 that is widths 160 to 240
        // and heights 120 to 180.
        const auto about = [](QSize size, int width, int height) {
            return qAbs(size.width() - width) <= width / 5 &&
                   qAbs(size.height() - height) <= height / 5;
        };
        QVERIFY2(some([](QSize s) { return s.width() > s.height(); }), "no landscape picture");
        QVERIFY2(some([](QSize s) { return s.width() < s.height(); }), "no portrait picture");
        // An unreadable file has the size 0 by 0, which would otherwise pass as a square.
        QVERIFY2(some([](QSize s) { return !s.isEmpty() && s.width() == s.height(); }),
                 "no square picture");
        QVERIFY2(some([&](QSize s) { return about(s, 200, 150); }), "no small picture");
        QVERIFY2(some([&](QSize s) { return about(s, 2400, 1800); }), "no large picture");
    }
};

QTEST_GUILESS_MAIN(TestSamplePictures)
#include "test_sample_pictures.moc"
