// Loads arbitrary bytes as a template or as a work copy with its frame file into a drawing area
// of arbitrary size, then colours at arbitrary points, checking each fill against a plain
// reference fill. Each picture is also read twice with the heap's fresh allocations holding
// different bytes, so that a pixel the file leaves unset shows as a difference.
//
// The regions the keyboard finds in the loaded picture are checked too: each is exactly what a
// click at its anchor fills, and its focus mark stays within it.
//
// Input: flags (bit 0: a template, else a work copy), the frame file's length, the area's width
// and height (16 bits each), 20 frame file bytes, a click count and 8 clicks of x, y (signed 16
// bits) and colour (24 bits); the rest is the picture file.

#include "FuzzSupport.h"
#include "bitmap/BitmapFile.h"
#include "bitmap/BitmapHeader.h"
#include "drawing/DrawingArea.h"
#include "regions/MarkBand.h"
#include "regions/RegionMap.h"
#include "support/ReferenceFill.h"
#include "workfolder/FrameFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <sanitizer/allocator_interface.h>

#include <bit>
#include <cstring>
#include <vector>

namespace {

// Large enough for every layout rule, small enough to keep runs fast.
constexpr int MaxAreaSide = 512;
constexpr int FrameBytes = 20;
constexpr int MaxClicks = 8;
constexpr int MaxCheckedRegions = 8;

struct Click {
    int x;
    int y;
    TColor color;
};

// A pixel of the drawing area, whose bytes are blue, green and red.
TColor PixelOf(const QImage& image, int x, int y) {
    const uchar* p = image.constScanLine(y) + qsizetype(x) * 3;
    return p[2] | (p[1] << 8) | (p[0] << 16);
}

// The fill as its definition says, where the drawing area lets a click fill.
QImage ReferenceClick(const DrawingArea& area, int x, int y) {
    QImage image = area.Canvas().Image().copy();
    if (area.PictureRect().Contains(x, y) && image.rect().contains(x, y) &&
        IsFillable(PixelOf(image, x, y)))
        ReferenceFill(image, {x, y}, area.Canvas().BrushColor());
    return image;
}

QRect ChangedPixels(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (PixelOf(before, x, y) != PixelOf(after, x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// The byte that fills each fresh allocation while HeapFillOn holds.
bool HeapFillOn = false;
unsigned char HeapFill = 0;

void FillFreshAllocation(const volatile void* block, std::size_t size) {
    if (HeapFillOn)
        std::memset(const_cast<void*>(block), HeapFill, size);
}

void IgnoreRelease(const volatile void*) {} // the sanitizer takes both hooks or none

// The picture as stored: its format, colour table and every pixel's bits, without the padding
// at the end of each row. Qt's own comparison looks palette indices up in the colour table, and
// so cannot tell apart indices that the table does not hold.
QByteArray Stored(const QImage& image) {
    QByteArray stored = QByteArray::number(int(image.format()));
    for (const QRgb color : image.colorTable())
        stored += QByteArray::number(color) + ',';
    for (int y = 0; y < image.height(); ++y)
        stored.append(reinterpret_cast<const char*>(image.constScanLine(y)),
                      (qsizetype(image.width()) * image.depth() + 7) / 8);
    return stored;
}

// Reads the file twice, fresh allocations filled with one byte and then with another.
std::optional<QImage> ReadUnderTwoHeapPatterns(const QString& path) {
    std::optional<QImage> reads[2];
    for (const int i : {0, 1}) {
        HeapFill = i == 0 ? 0x00 : 0xFF;
        HeapFillOn = true;
        reads[i] = ReadBitmapFile(path);
        HeapFillOn = false;
    }
    FUZZ_CHECK(reads[0].has_value() == reads[1].has_value());
    if (reads[0])
        FUZZ_CHECK(Stored(*reads[0]) == Stored(*reads[1]));
    return reads[0];
}

// A bitmap accepted as complete must decode the same whatever follows its data: had the decoder
// run past the end, the bytes appended here would show in the picture.
void CheckDataWasComplete(const QByteArray& file, const QImage& decoded) {
    static const std::string path = ScratchPath("extended.bmp");
    const QByteArray extended = file + QByteArray(256 * 1024, char(0xA5));
    WriteScratchFile(path, {extended.constData(), std::size_t(extended.size())});
    const std::optional<QImage> again = ReadBitmapFile(QString::fromStdString(path));
    FUZZ_CHECK(again && Stored(*again) == Stored(decoded));
}

// Qt's decoder reads channels of exactly eight bits exactly: where every colour mask of a
// bit-field layout is one, the colours read at full range must be the ones Qt decodes.
void CheckEightBitMasksAsQtReadsThem(const QByteArray& file, const QImage& decoded) {
    const std::optional<BitmapHeader> header = ParseBitmapHeader(file.left(BitmapHeadBytes));
    if (!header || !header->HasBitFields())
        return;
    for (const quint32 mask : header->ColorMasks)
        if (mask == 0 || mask >> std::countr_zero(mask) != 0xFF)
            return;
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage plain = reader.read();
    FUZZ_CHECK(plain.size() == decoded.size());
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            FUZZ_CHECK(qRgb(qRed(plain.pixel(x, y)), qGreen(plain.pixel(x, y)),
                            qBlue(plain.pixel(x, y))) == qRgb(qRed(decoded.pixel(x, y)),
                                                              qGreen(decoded.pixel(x, y)),
                                                              qBlue(decoded.pixel(x, y))));
}

void CheckLoad(const DrawingArea& area, bool loaded, const QImage& before, const TRect& rectBefore,
               bool isTemplate, int width, int height, const QByteArray& frame) {
    if (!loaded) {
        FUZZ_CHECK(area.Canvas().Image() == before);
        FUZZ_CHECK(area.PictureRect() == rectBefore);
        return;
    }
    const bool empty = width == 0 || height == 0;
    FUZZ_CHECK(area.Canvas().Width() == (empty ? 0 : width));
    FUZZ_CHECK(area.Canvas().Height() == (empty ? 0 : height));
    FUZZ_CHECK(area.Canvas().Image().format() == QImage::Format_BGR888 || empty);
    if (isTemplate)
        return;
    TRect expected{0, 0, area.Canvas().Width(), area.Canvas().Height()};
    if (frame.size() >= 16) {
        const auto field = [&](int i) {
            return qFromLittleEndian<qint32>(frame.constData() + 4 * i);
        };
        expected = {field(0), field(1), field(2), field(3)};
    }
    FUZZ_CHECK(area.PictureRect() == expected);
    FUZZ_CHECK(area.Canvas().BrushColor() == BackgroundColor);
}

void CheckRegions(const DrawingArea& area) {
    const QImage& image = area.Canvas().Image();
    const RegionMap map = RegionMap::Find(image, area.PictureRect());
    for (int i = 0; i < map.Count() && i < MaxCheckedRegions; ++i) {
        const PictureRegion& found = map.Regions()[i];
        FUZZ_CHECK(area.PictureRect().Contains(found.Anchor.x(), found.Anchor.y()));
        FUZZ_CHECK(map.RegionAt(found.Anchor) == i);
        FUZZ_CHECK(PixelOf(image, found.Anchor.x(), found.Anchor.y()) == found.Color);
        QImage filled = image.copy();
        ReferenceFill(filled, found.Anchor, found.Color ^ 1);
        qint64 changed = 0;
        for (int y = found.Bounds.top(); y <= found.Bounds.bottom(); ++y)
            for (int x = found.Bounds.left(); x <= found.Bounds.right(); ++x)
                if (PixelOf(filled, x, y) != PixelOf(image, x, y)) {
                    FUZZ_CHECK(map.RegionAt({x, y}) == i);
                    ++changed;
                }
        FUZZ_CHECK(changed == found.Pixels);
        for (const QRect& band : MarkBand(map, i, 3))
            FUZZ_CHECK(found.Bounds.contains(band));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Warnings about null images would only slow the runs down.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (__sanitizer_install_malloc_and_free_hooks(FillFreshAllocation, IgnoreRelease) == 0)
        std::abort(); // the reads under two heap patterns would test nothing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    const bool isTemplate = in.Byte() & 1;
    const int frameLength = in.Byte() % (FrameBytes + 1);
    const int width = in.Unsigned(2) % (MaxAreaSide + 1);
    const int height = in.Unsigned(2) % (MaxAreaSide + 1);
    const std::string_view frameBytes = in.Take(FrameBytes);
    const QByteArray frame(frameBytes.data(), qMin<qsizetype>(frameLength, frameBytes.size()));
    const int clickCount = in.Byte() % (MaxClicks + 1);
    std::vector<Click> clicks;
    for (int i = 0; i < MaxClicks; ++i) {
        const int x = in.Int16();
        const int y = in.Int16();
        clicks.push_back({x, y, in.Unsigned(3)});
    }
    clicks.resize(clickCount);
    const std::string_view rest = in.Rest();
    const QByteArray file(rest.data(), qsizetype(rest.size()));

    static const QString path = QString::fromStdString(ScratchPath("picture.bmp"));
    WriteScratchFile(path.toStdString(), rest);
    QFile::remove(FrameFilePath(path));
    if (!isTemplate && frameLength > 0)
        WriteScratchFile(FrameFilePath(path).toStdString(),
                         {frame.constData(), size_t(frame.size())});

    DrawingArea area;
    area.Canvas().SetBrushColor(0x123456);
    const QImage before = area.Canvas().Image();
    const TRect rectBefore = area.PictureRect();
    const bool loaded =
        isTemplate ? area.LoadTemplate(path, width, height)
                   : area.LoadWorkCopy(path, ReadFrameFile(FrameFilePath(path)), width, height);
    CheckLoad(area, loaded, before, rectBefore, isTemplate, width, height, frame);
    if (loaded)
        CheckRegions(area);

    const std::optional<QImage> decoded = ReadUnderTwoHeapPatterns(path);
    FUZZ_CHECK(decoded.has_value() == loaded);
    if (decoded) {
        CheckDataWasComplete(file, *decoded);
        CheckEightBitMasksAsQtReadsThem(file, *decoded);
    }

    for (const Click& click : clicks) {
        area.Canvas().SetBrushColor(click.color);
        const QImage expected = ReferenceClick(area, click.x, click.y);
        const QImage previous = area.Canvas().Image().copy();
        const QRect changed = area.Click(click.x, click.y);
        FUZZ_CHECK(area.Canvas().Image() == expected);
        FUZZ_CHECK(changed == ChangedPixels(previous, expected));
    }
    return 0;
}
