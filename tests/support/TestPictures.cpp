/*
 * Paints the pictures the tests work on, reads their pixels back and saves them. SolidImage makes
 * the canvas that TwoRooms and GridPicture draw on through SetPixel. A TColor keeps red in its low
 * byte, so PixelAt shifts green and blue up.
 */
#include "support/TestPictures.h"

#include <QImageWriter>
#include <QTest>

QImage SolidImage(int width, int height, TColor color) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(RedOf(color), GreenOf(color), BlueOf(color)));
    return image;
}

TColor PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
}

void SetPixel(QImage& image, int x, int y, TColor color) {
    image.setPixel(x, y, qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
}

QImage TwoRooms(QSize size) {
    QImage image = SolidImage(size.width(), size.height(), White);
    for (int y = 0; y < image.height(); ++y)
        SetPixel(image, size.width() / 2, y, Black);
    return image;
}

QImage GridPicture(const GridShape& grid) {
    const int pitch = grid.Cell + grid.Line;
    // Cells 6 x 4 of 40 with lines of 4 give a pitch of 44 and 268 x 180 pixels; the added Line
    // closes the right and bottom edges.
    QImage image =
        SolidImage(grid.Columns * pitch + grid.Line, grid.Rows * pitch + grid.Line, Black);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (x % pitch >= grid.Line && y % pitch >= grid.Line)
                SetPixel(image, x, y, White);
    return image;
}

void WriteBmp(const QString& path, const QImage& image) {
    QImageWriter writer(path, "bmp");
    QVERIFY2(writer.write(image), qPrintable(path));
}
