/*
 * Checks how the drawing area loads pictures and takes clicks, by writing small bitmaps to a
 * temporary folder and comparing the canvas pixel by pixel. A template is stretched to fit, framed
 * in black and set on the background colour, while a work copy is drawn one to one and gets its
 * picture rectangle from a separate frame file. Both loads set the brush to the background colour,
 * so the tests pick a colour after loading and before clicking. The stretching and resizing
 * underneath are also tested directly on an AreaBitmap.
 */
#include "drawing/DrawingArea.h"
#include "support/TestPictures.h"
#include "workfolder/FrameFile.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

// Makes the rectangle a meta type, through which the test tables below store it in their columns
// and fetch it again.
Q_DECLARE_METATYPE(TRect)

namespace {

// A picture with many distinct colours, so a blended pixel would show up as a new colour.
QImage StripedPicture(int width, int height) {
    // The lowest byte of a colour depends on the column and the next one on the row. Both
    // multipliers are odd, so 256 neighbouring columns or rows all differ, and a pixel taken from
    // the wrong place shows as a wrong colour.
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(image, x, y, ((x * 37) & 0xFF) | (((y * 53) & 0xFF) << 8) | 0x400000);
    return image;
}

} // namespace

// The folder lives as long as the test object, so files written by one test or table row are still
// there for the next. Several tests reuse names such as t.bmp and w.bmp and therefore write their
// files anew or remove leftovers first.
class TestDrawingArea : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.path() + "/" + name; }

private slots:
    void templateIsFittedFramedAndCentredOnBlue() {
        WriteBmp(Path("t.bmp"), SolidImage(640, 480, White));
        DrawingArea area;
        // A colour other than the background's, so that the check below can tell that loading
        // resets the brush.
        area.Canvas().SetBrushColor(Red);
        QVERIFY(area.LoadTemplate(Path("t.bmp"), 914, 711));
        const QImage& image = area.Canvas().Image();
        QCOMPARE(image.size(), QSize(914, 711));
        QCOMPARE(image.format(), QImage::Format_BGR888);
        // The width decides the scale: 480 * 914 / 640 = 685.5 gives 686 rows, from 14 up to but
        // not including 700. That leaves 14 rows of background above the picture and 11 below.
        QCOMPARE(area.PictureRect(), (TRect{0, 14, 914, 700}));
        QCOMPARE(area.Canvas().BrushColor(), BackgroundColor);
        QCOMPARE(PixelAt(image, 400, 13), BackgroundColor);
        QCOMPARE(PixelAt(image, 400, 700), BackgroundColor);
        // Right and bottom are exclusive, so the frame runs through column 913 and row 699. The
        // points take all four sides, and the two white pixels checked after them show that the
        // frame is one pixel thick.
        for (const QPoint p : {QPoint(0, 14), QPoint(913, 14), QPoint(400, 14), QPoint(400, 699),
                               QPoint(0, 300), QPoint(913, 300), QPoint(913, 699)})
            QCOMPARE(PixelAt(image, p.x(), p.y()), Black);
        QCOMPARE(PixelAt(image, 1, 15), White);
        QCOMPARE(PixelAt(image, 912, 698), White);
    }

    void stretchCopiesSourcePixelsWithoutBlending_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("indexed");
        QTest::newRow("enlarged") << QSize(37, 23) << false;
        QTest::newRow("shrunk") << QSize(1500, 1100) << false;
        QTest::newRow("tall") << QSize(90, 800) << false;
        QTest::newRow("indexed") << QSize(300, 200) << true;
        // Scaled down to fit 500 x 400, most source pixels are skipped, and each one that is kept
        // still has to be looked up in the colour table.
        QTest::newRow("indexed, far larger than its place") << QSize(3000, 2000) << true;
    }
    void stretchCopiesSourcePixelsWithoutBlending() {
        QFETCH(QSize, picture);
        QFETCH(bool, indexed);
        QImage written = StripedPicture(picture.width(), picture.height());
        // Without dithering each pixel gets a single colour from the table. The format check after
        // reading the file back makes sure that this row really tests an indexed picture.
        if (indexed)
            written = written.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
        WriteBmp(Path("s.bmp"), written);
        const QImage source(Path("s.bmp"));
        QCOMPARE(source.format() == QImage::Format_Indexed8, indexed);
        // The allowed colours come from the file as Qt reads it, not from the image before it was
        // written, since converting to a colour table may have changed them.
        QSet<TColor> sourceColors;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                sourceColors.insert(PixelAt(source, x, y));
        DrawingArea area;
        QVERIFY(area.LoadTemplate(Path("s.bmp"), 500, 400));
        // The loops below leave out the one-pixel frame, whose black need not be in the source,
        // and keep to the canvas even if the rectangle reaches past it.
        const TRect r = area.PictureRect();
        const QImage& image = area.Canvas().Image();
        // Inside the frame every pixel is one of the source's colours.
        for (int y = std::max(r.Top + 1, 0); y < std::min(r.Bottom - 1, image.height()); ++y)
            for (int x = std::max(r.Left + 1, 0); x < std::min(r.Right - 1, image.width()); ++x)
                QVERIFY2(sourceColors.contains(PixelAt(image, x, y)),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    }

    // Each target pixel copies the source pixel the nearest-pixel rule picks, in every format the
    // rows are read in place from; nothing outside the rectangle changes.
    void stretchPicksNearestPixels_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<TRect>("rect");
        QTest::addColumn<int>("format");
        const std::pair<const char*, QImage::Format> formats[] = {
            {"RGB888", QImage::Format_RGB888},
            {"RGB32", QImage::Format_RGB32},
            {"BGR888", QImage::Format_BGR888}};
        for (const auto& [name, format] : formats) {
            QTest::addRow("%s, 1:1", name) << QSize(120, 9) << TRect{3, 2, 123, 11} << int(format);
            // 120 columns spread over 121: x * 120 / 121 gives 0, 0, 1, 2 and so on, so the first
            // source column appears twice and the others once.
            QTest::addRow("%s, one column more", name)
                << QSize(120, 9) << TRect{0, 0, 121, 10} << int(format);
            QTest::addRow("%s, halved", name)
                << QSize(240, 20) << TRect{1, 1, 121, 11} << int(format);
            // The target is 98 x 12, so each source pixel becomes a block 14 wide and 4 high.
            QTest::addRow("%s, enlarged", name)
                << QSize(7, 3) << TRect{2, 0, 100, 12} << int(format);
            // The rectangle is 132 x 16 and starts outside the canvas. Cutting it must not shift
            // the picture: canvas column 0 is 30 columns into the rectangle and shows source
            // column 30 * 100 / 132 = 22.
            QTest::addRow("%s, cut at the edges", name)
                << QSize(100, 10) << TRect{-30, -2, 102, 14} << int(format);
        }
    }
    void stretchPicksNearestPixels() {
        QFETCH(QSize, picture);
        QFETCH(TRect, rect);
        QFETCH(int, format);
        const QImage source = StripedPicture(picture.width(), picture.height())
                                  .convertToFormat(QImage::Format(format));
        AreaBitmap canvas;
        canvas.SetSize(130, 14);
        canvas.StretchDraw(rect, source);
        const QImage& image = canvas.Image();
        const qint64 width = rect.Right - rect.Left, height = rect.Bottom - rect.Top;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // SetSize() has filled the new canvas with the background colour, and that must
                // remain wherever the rectangle does not reach.
                TColor expected = BackgroundColor;
                // Inside the rectangle the offsets are not negative, so the whole-number division
                // rounds down, which is the nearest-pixel rule being tested.
                if (rect.Contains(x, y))
                    expected = PixelAt(source, int((x - rect.Left) * source.width() / width),
                                       int((y - rect.Top) * source.height() / height));
                if (PixelAt(image, x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // A resized area keeps its old pixels at the top left and is blue elsewhere.
    void resizeKeepsTopLeftAndFillsBlue_data() {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("grown") << QSize(91, 35) << QSize(130, 40);
        QTest::newRow("shrunk") << QSize(91, 35) << QSize(50, 20);
        QTest::newRow("wider, shorter") << QSize(91, 35) << QSize(130, 20);
        // Both directions at once: columns 0 to 6 of rows 0 to 34 keep their colour, and the new
        // rows 35 to 40 are blue.
        QTest::newRow("narrower, taller") << QSize(91, 35) << QSize(7, 41);
        QTest::newRow("from nothing") << QSize(0, 0) << QSize(9, 5);
        // The height of 20 is not kept once the width is gone; the image is expected to be 0 x 0.
        QTest::newRow("to no width") << QSize(91, 35) << QSize(0, 20);
    }
    void resizeKeepsTopLeftAndFillsBlue() {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        constexpr TColor kept = 0x123456;
        AreaBitmap canvas;
        canvas.SetSize(from.width(), from.height());
        canvas.FillRect({0, 0, from.width(), from.height()}, kept);
        canvas.SetSize(to.width(), to.height());
        const QImage& image = canvas.Image();
        // An area without width holds no pixels at all.
        QCOMPARE(image.size(), to.isEmpty() ? QSize(0, 0) : to);
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) {
                // A pixel is old if it lay inside the former size. The loops run over the new
                // size, so together they cover the part the two sizes share.
                const bool old = x < from.width() && y < from.height();
                if (PixelAt(image, x, y) != (old ? kept : BackgroundColor))
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    void unreadableFileChangesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "missing.bmp";
        QTest::newRow("empty path") << "";
        QTest::newRow("not a bitmap") << "text.bmp";
        QTest::newRow("a folder") << "folder.bmp";
    }
    void unreadableFileChangesNothing() {
        QFETCH(QString, name);
        WriteBmp(Path("ok.bmp"), SolidImage(20, 10, White));
        QFile text(Path("text.bmp"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture at all");
        text.close();
        // From the second table row on the folder already exists and mkdir() fails, which does no
        // harm, so its result is not checked.
        QDir(dir_.path()).mkdir("folder.bmp");

        DrawingArea area;
        QVERIFY(area.LoadTemplate(Path("ok.bmp"), 200, 100));
        // A successful load resets the brush, so a red brush afterwards shows that the failed load
        // stopped before that step.
        area.Canvas().SetBrushColor(Red);
        const QImage before = area.Canvas().Image();
        const TRect rect = area.PictureRect();
        // The size asked for differs from the current 200 x 100, so a canvas resized before the
        // file turned out to be unreadable would be noticed. The empty name is passed on as it is,
        // because Path() would turn it into the folder.
        QVERIFY(!area.LoadTemplate(name.isEmpty() ? QString() : Path(name), 300, 300));
        QCOMPARE(area.Canvas().Image(), before);
        QCOMPARE(area.PictureRect(), rect);
        QCOMPARE(area.Canvas().BrushColor(), Red);
    }

    void workCopyIsDrawnOneToOneWithItsFrame_data() {
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QByteArray>("frameBytes");
        QTest::addColumn<TRect>("expectedRect");
        // The frame file holds four 32-bit numbers, lowest byte first: 0, 14, 0x0392 = 914 and
        // 0x02bc = 700. They are taken as they are, even though they reach past this 300 x 200
        // area.
        QTest::newRow("same size, framed")
            << QSize(300, 200) << QByteArray::fromHex("000000000e00000092030000bc020000")
            << TRect{0, 14, 914, 700};
        QTest::newRow("no frame file") << QSize(300, 200) << QByteArray() << TRect{0, 0, 300, 200};
        QTest::newRow("short frame file")
            << QSize(300, 200) << QByteArray::fromHex("0000000001000000") << TRect{0, 0, 300, 200};
        // Without a usable frame file the rectangle is the whole area, not the size of the copy,
        // so the blue part beside a small copy counts as picture too.
        QTest::newRow("smaller copy") << QSize(100, 50) << QByteArray() << TRect{0, 0, 300, 200};
        QTest::newRow("larger copy is cut")
            << QSize(500, 400) << QByteArray() << TRect{0, 0, 300, 200};
    }
    void workCopyIsDrawnOneToOneWithItsFrame() {
        QFETCH(QSize, saved);
        QFETCH(QByteArray, frameBytes);
        QFETCH(TRect, expectedRect);
        const QImage copy = StripedPicture(saved.width(), saved.height());
        WriteBmp(Path("w.bmp"), copy);
        // A frame file left by the previous row would otherwise be read in the rows that are meant
        // to have none.
        QFile::remove(Path("w.bmp.~rt"));
        if (!frameBytes.isEmpty()) {
            // The file closes at the end of this block, so its bytes are on the disk before
            // ReadFrameFile() opens it.
            QFile frame(Path("w.bmp.~rt"));
            QVERIFY(frame.open(QIODevice::WriteOnly));
            frame.write(frameBytes);
        }
        DrawingArea area;
        QVERIFY(area.LoadWorkCopy(Path("w.bmp"), ReadFrameFile(Path("w.bmp.~rt")), 300, 200));
        QCOMPARE(area.PictureRect(), expectedRect);
        QCOMPARE(area.Canvas().BrushColor(), BackgroundColor);
        const QImage& image = area.Canvas().Image();
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x) {
                const TColor expected =
                    x < saved.width() && y < saved.height() ? PixelAt(copy, x, y) : BackgroundColor;
                if (PixelAt(image, x, y) != expected)
                    QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
    }

    // A work copy of the area's size becomes the area itself, and the memory it replaces takes a
    // later picture: neither the area nor a copy of a picture shown before may change under
    // another load.
    void loadsLeaveEarlierPicturesAlone() {
        // Comparing two QImages also compares their formats, so the expected pictures are
        // converted to the format of the canvas.
        const QImage first = StripedPicture(300, 200).convertToFormat(QImage::Format_BGR888);
        const QImage second = first.mirrored(true, false);
        WriteBmp(Path("1.bmp"), first);
        WriteBmp(Path("2.bmp"), second);
        WriteBmp(Path("t.bmp"), StripedPicture(150, 100));
        // A fresh area that has shown nothing else gives the expected result for the template
        // loads in the loop.
        DrawingArea templateOnly;
        QVERIFY(templateOnly.LoadTemplate(Path("t.bmp"), 300, 200));
        QFile::remove(Path("1.bmp.~rt"));
        QFile::remove(Path("2.bmp.~rt"));
        DrawingArea area;
        QVERIFY(area.LoadWorkCopy(Path("1.bmp"), std::nullopt, 300, 200));
        // This copy may share its pixels with the canvas, so a later load or fill that wrote into
        // them in place would change it. It is compared at the very end, after every round.
        const QImage kept = area.Canvas().Image();
        for (int round = 0; round < 3; ++round) {
            QVERIFY(area.LoadWorkCopy(Path("2.bmp"), std::nullopt, 300, 200));
            QCOMPARE(area.Canvas().Image(), second);
            area.Canvas().SetBrushColor(Red);
            // The fill changes the work copy on the canvas, so pixels that survived into one of
            // the next loads would show in the comparisons.
            QVERIFY(!area.Click(0, 0).isEmpty());
            QVERIFY(area.LoadTemplate(Path("t.bmp"), 300, 200));
            QCOMPARE(area.Canvas().Image(), templateOnly.Canvas().Image());
            QVERIFY(area.LoadWorkCopy(Path("1.bmp"), std::nullopt, 300, 200));
            QCOMPARE(area.Canvas().Image(), first);
        }
        QCOMPARE(kept, first);
    }

    void clicksAreBoundedByThePictureRect() {
        WriteBmp(Path("w.bmp"), SolidImage(40, 30, White));
        QFile frame(Path("w.bmp.~rt"));
        QVERIFY(frame.open(QIODevice::WriteOnly));
        frame.write(QByteArray::fromHex("0a000000050000001400000010000000")); // (10, 5, 20, 16)
        frame.close();
        DrawingArea area;
        QVERIFY(area.LoadWorkCopy(Path("w.bmp"), ReadFrameFile(Path("w.bmp.~rt")), 40, 30));
        area.Canvas().SetBrushColor(Red);
        // One point just outside each side: column 20 and row 16 are already outside, since right
        // and bottom are exclusive, and so are column 9 and row 4. The click at (19, 15) below
        // hits the last pixel inside.
        for (const QPoint p : {QPoint(20, 10), QPoint(10, 16), QPoint(9, 10), QPoint(15, 4)})
            QVERIFY2(area.Click(p.x(), p.y()).isEmpty(),
                     qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(area.Click(19, 15), QRect(0, 0, 40, 30)); // the fill itself is not clipped
        // The area is red by now, so another colour is needed for the second click to change
        // anything. Pixel (0, 0) lies outside the picture rectangle and still turns green.
        area.Canvas().SetBrushColor(Green);
        QVERIFY(!area.Click(10, 5).isEmpty());
        QCOMPARE(PixelAt(area.Canvas().Image(), 0, 0), Green);
    }

    void greyCurrentColorTurnsARegionIntoOutline() {
        WriteBmp(Path("t.bmp"), SolidImage(50, 50, White));
        DrawingArea area;
        QVERIFY(area.LoadTemplate(Path("t.bmp"), 50, 50));
        area.Canvas().SetBrushColor(0x808080);
        // The first fill succeeds and leaves the region grey. The red click on the same point then
        // has to be refused, because that grey counts as outline and not as something to fill.
        QVERIFY(!area.Click(25, 25).isEmpty());
        area.Canvas().SetBrushColor(Red);
        QVERIFY(area.Click(25, 25).isEmpty());
    }

    void clickBeforeAnyPictureDoesNothing() {
        DrawingArea area;
        area.Canvas().SetBrushColor(Red);
        QVERIFY(area.Click(0, 0).isEmpty());
        // A new area starts as a blue canvas of 91 x 35, and the refused click must leave that
        // size and colour alone.
        QCOMPARE(area.Canvas().Image().size(), QSize(91, 35));
        QCOMPARE(PixelAt(area.Canvas().Image(), 0, 0), BackgroundColor);
    }
};

QTEST_MAIN(TestDrawingArea)
#include "test_drawing_area.moc"
