/*
 * Writes the input files of import tests: line drawings and a photo as PNG or JPEG, SVGs, a PDF,
 * and a PNG that is little more than its header. Pictures are painted into a QImage and go through
 * Save, texts through WriteBytes; both check with QTest, so they belong inside a running test. The
 * noise has a fixed seed, so its picture has the same pixels in each run.
 */
#include "ImportInputs.h"

#include "sources/PageLayout.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

// The QTest macros need a function returning void. On failure they mark the test as failed and, by
// default, leave only this function, so the caller runs on.
void Save(const QImage& image, const QString& path, const char* format, int quality = -1) {
    QVERIFY2(image.save(path, format, quality), qPrintable(path));
}

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The CRC-32 of PNG chunks, made bit by bit. Subtracting the low bit from 0 gives a mask of all
// ones or all zeros, so the polynomial is applied only when that bit was set. Empty input gives 0.
quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

} // namespace

QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray body = QByteArray(type) + data;
    QByteArray chunk(4, 0);
    // The length counts the data alone, while the checksum covers the type and the data.
    qToBigEndian(quint32(data.size()), chunk.data());
    QByteArray crc(4, 0);
    qToBigEndian(Crc32(body), crc.data());
    return chunk + body + crc;
}

void WriteNoisyJpegCircle(const QString& path) {
    QImage image = WhiteImage(800, 800);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 5));
    painter.drawEllipse(QRectF(100.5, 100.5, 600, 600));
    painter.end();
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // bounded(41) gives 0 to 40, so the noise runs from -20 to 20. Without the clamp,
            // white paper at 255 would wrap round to nearly black.
            const int noise = int(random.bounded(41)) - 20;
            const int grey = std::clamp(qGray(line[x]) + noise, 0, 255);
            line[x] = qRgb(grey, grey, grey);
        }
    }
    Save(image, path, "jpg", 40);
}

void WriteTransparentPng(const QString& path) {
    QImage image(600, 400, QImage::Format_ARGB32);
    // This colour is black with no opacity, so a reader that drops the alpha sees an all black
    // sheet.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawEllipse(QRectF(50, 50, 500, 300));
    painter.end();
    Save(image, path, "png");
}

void WriteSvg(const QString& path) {
    WriteBytes(
        path,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
  <ellipse cx="150" cy="100" rx="120" ry="70" fill="none" stroke="#000" stroke-width="2"/>
  <path d="M 120 90 q 30 -30 60 0" fill="none" stroke="#000" stroke-width="1"/>
</svg>
)");
}

void WriteSvgWithOutsideEntity(const QString& path) {
    WriteBytes(path + ".txt", "words of the user's");
    WriteBytes(path, "<!DOCTYPE svg [<!ENTITY note SYSTEM \"file://" + QFile::encodeName(path) +
                         ".txt\">]><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" "
                         "height=\"90\"><text y=\"50\">&note;</text></svg>");
}

void WriteTwoPagePdf(const QString& path) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots an inch one painter unit is one point, so the sizes below are points.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawEllipse(QRectF(100, 150, 350, 350));
    writer.newPage();
    painter.drawRect(QRectF(80, 100, 400, 500));
    painter.end();
}

void WriteBrokenOutline(const QString& path, QSize area, int breakWidth) {
    const int border = BorderFor(area);
    // The ink gets the size that area leaves inside its border: an area of 700 x 500 with a border
    // of 10 gives 680 x 480, on an image of 720 x 520.
    const QSize drawing = area - QSize(2 * border, 2 * border);
    QImage image = WhiteImage(drawing.width() + 40, drawing.height() + 40);
    QPainter painter(&image);
    // A white rectangle 3 pixels further in leaves an outline 3 pixels thick, which is also the
    // height of the break.
    painter.fillRect(20, 20, drawing.width(), drawing.height(), Qt::black);
    painter.fillRect(23, 23, drawing.width() - 6, drawing.height() - 6, Qt::white);
    // The break, in the middle of the top line.
    painter.fillRect(20 + drawing.width() / 2, 20, breakWidth, 3, Qt::white);
    painter.end();
    Save(image, path, "png");
}

void WriteThinLinePage(const QString& path) {
    QImage image = WhiteImage(2480, 3508);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(200, 300, 2080, 2900);
    painter.drawEllipse(QRect(640, 1150, 1200, 1200));
    // Joins the frame's left side to the circle's leftmost point, which lies at y = 1150 + 600 =
    // 1750.
    painter.drawLine(200, 1750, 640, 1750);
    painter.end();
    Save(image, path, "png");
}

void WritePhoto(const QString& path) {
    QImage image = WhiteImage(400, 300);
    // Red grows to the right and green downward, each from 0 to 254, with blue fixed: smooth
    // colour without lines or paper.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 255) / 400, (y * 255) / 300, 128));
    Save(image, path, "jpg", 90);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray PngHeaderOnly(int width, int height) {
    QByteArray header(13, 0);
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    // The signature's 8 bytes and chunks of 25, 20 and 12 make 65 bytes, whatever size the header
    // claims. The data's length is given because it contains zero bytes, where a plain string
    // would end.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) +
           PngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
           PngChunk("IEND", {});
}
