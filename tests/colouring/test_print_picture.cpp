/*
 * Checks how a picture is scaled onto a page, how it is cut out of a larger area, and what a
 * printed page really shows. The first two compare results with fixed rectangles and images. The
 * last prints a two-coloured picture into a PDF, renders it back at one pixel per point and
 * measures the bounds and colours of the ink. Its expected rectangle comes from FitOnPage, so it
 * leans on the fixed numbers that fitOnPage checks.
 */
#include "output/PagePlacement.h"
#include "output/PrintPicture.h"
#include "support/TestPictures.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A framed picture, red on the left half and blue on the right.
QImage TwoColorPicture(QSize size) {
    QImage image = SolidImage(size.width(), size.height(), Red);
    // The black frame carries the ink to the picture's very edge, so InkRect can measure its full
    // size. For 300 x 100, columns 1 to 149 stay red and 150 to 298 turn blue.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1)
                SetPixel(image, x, y, Black);
            else if (x >= size.width() / 2)
                SetPixel(image, x, y, Blue);
    return image;
}

// The bounding rectangle of every pixel that is not paper white.
QRect InkRect(const QImage& page) {
    // A null rectangle united with a pixel gives just that pixel, so the first ink sets the start
    // and a blank page returns a null rectangle.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (QColor(page.pixel(x, y)).lightness() < 240)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

class TestPrintPicture : public QObject {
    Q_OBJECT
private slots:
    void fitOnPage_data() {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("page");
        QTest::addColumn<QRectF>("placed");
        // The smaller scale wins: 600/300 = 2 against 800/100 = 8 gives 600 x 200. The 600 left
        // over in height is halved, so the top is 20 + 300 = 320.
        QTest::newRow("wide picture")
            << QSizeF(300, 100) << QRectF(10, 20, 600, 800) << QRectF(10, 320, 600, 200);
        QTest::newRow("tall picture")
            << QSizeF(100, 400) << QRectF(0, 0, 600, 800) << QRectF(200, 0, 200, 800);
        QTest::newRow("small picture grows")
            << QSizeF(3, 4) << QRectF(0, 0, 600, 800) << QRectF(0, 0, 600, 800);
        QTest::newRow("empty picture") << QSizeF(0, 4) << QRectF(0, 0, 600, 800) << QRectF();
    }
    void fitOnPage() {
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, page);
        QFETCH(QRectF, placed);
        QCOMPARE(FitOnPage(picture, page), placed);
    }

    // The frame comes from a file on disk: anything past the area is cut off.
    void pictureCut_data() {
        QTest::addColumn<TRect>("frame");
        QTest::addColumn<QRect>("cut");
        // The right and bottom of a TRect lie just past its last pixel: 2 to 12 is 10 columns, 3
        // to 8 is 5 rows.
        QTest::newRow("inside") << TRect{2, 3, 12, 8} << QRect(2, 3, 10, 5);
        QTest::newRow("past the area") << TRect{-5, 15, 100, 200} << QRect(0, 15, 40, 5);
        QTest::newRow("outside") << TRect{50, 0, 60, 10} << QRect();
        QTest::newRow("reversed") << TRect{12, 8, 2, 3} << QRect();
        QTest::newRow("none yet") << TRect{} << QRect();
    }
    void pictureCut() {
        QFETCH(TRect, frame);
        QFETCH(QRect, cut);
        QImage area = SolidImage(40, 20, BackgroundColor);
        // This pixel is the top left corner of the "inside" cut, so a copy shifted by one pixel
        // differs; on a plain area it would pass.
        SetPixel(area, 2, 3, Red);
        const auto picture = PictureCut(area, frame);
        // A frame that leaves nothing must give no picture at all, not an empty image.
        QCOMPARE(picture.has_value(), !cut.isEmpty());
        if (picture)
            QCOMPARE(*picture, area.copy(cut));
    }

    // Printed into a PDF and rendered back: the whole picture, in colour, as large as the page
    // allows and centred.
    void printsThePictureOnThePage_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wider than the page") << QSize(300, 100);
        QTest::newRow("taller than the page") << QSize(90, 400);
    }
    void printsThePictureOnThePage() {
        QFETCH(QSize, size);
        // Declared before the printer and the document, so the folder is deleted only after both
        // are gone.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setColorMode(QPrinter::Color);
        QVERIFY(PrintPicture(printer, TwoColorPicture(size)));

        QPdfDocument document;
        QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
        QCOMPARE(document.pageCount(), 1);
        const QSizeF points = document.pagePointSize(0);
        // The page comes back transparent where nothing was printed: lay it on paper.
        QImage page(points.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        // The temporary painter ends with this statement, so the page is free to be read
        // afterwards.
        QPainter(&page).drawImage(0, 0, document.render(0, points.toSize()));
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);

        const QRect ink = InkRect(page);
        const QRectF expected = FitOnPage(size, printable);
        // QRect::right() is the last column inside, one less than left + width, while
        // QRectF::right() is the true edge; hence the + 1. Two pixels of slack absorb rounding in
        // printing and rendering.
        QVERIFY2(qAbs(ink.left() - expected.left()) <= 2 && qAbs(ink.top() - expected.top()) <= 2 &&
                     qAbs(ink.right() + 1 - expected.right()) <= 2 &&
                     qAbs(ink.bottom() + 1 - expected.bottom()) <= 2,
                 qPrintable(QString("ink %1,%2 %3x%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        // It fills the printable area one way.
        QVERIFY(qAbs(expected.width() - printable.width()) < 1 ||
                qAbs(expected.height() - printable.height()) < 1);
        const QPoint centre = ink.center();
        // A quarter of the width in from either side is well away from both the frame and the seam
        // in the middle.
        const QColor left = page.pixelColor(ink.left() + ink.width() / 4, centre.y());
        const QColor right = page.pixelColor(ink.right() - ink.width() / 4, centre.y());
        QVERIFY2(left.red() > 200 && left.green() < 60 && left.blue() < 60,
                 qPrintable(left.name()));
        QVERIFY2(right.blue() > 200 && right.red() < 60 && right.green() < 60,
                 qPrintable(right.name()));
    }
};

// Printing needs an application object, which this macro creates before running the tests.
QTEST_MAIN(TestPrintPicture)
#include "test_print_picture.moc"
