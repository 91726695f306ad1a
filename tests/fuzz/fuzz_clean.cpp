// Feeds small arbitrary grey pages and cleaning settings to the cleaning stage of pinsola-import:
// the levelling of the light (with or without a shadow's hard edge), then the scaling and
// cleaning of a part of the levelled page; and small colour pages, a sheet of paper drawn on a
// desk or arbitrary pixels, to finding the sheet, straightening it and the whole conversion.

#include "FuzzSupport.h"
#include "cleaning/CleanPage.h"
#include "cleaning/FindSheet.h"
#include "cleaning/LevelLight.h"
#include "cleaning/MakeTemplate.h"
#include "cleaning/Regions.h"
#include "cleaning/StraightenSheet.h"
#include "sources/ImportError.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace {

void CheckCleaning(ByteReader& in) {
    const int width = 1 + in.Byte() % 48, height = 1 + in.Byte() % 48;
    const QSize asked(1 + in.Byte() % 48, 1 + in.Byte() % 48);
    const int threshold = in.Byte();
    CleaningOptions options;
    options.CloseGaps = in.Byte() % 5;
    // Specks are what fits within the close distance; anything larger is a shape.
    options.Despeckle = in.Byte() % (options.CloseGaps + 1);
    options.LineWidth = 1 + in.Byte() % 4;
    // The part cleaned reaches this far past the page on every side.
    const int pad = in.Byte() % 4;
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            grey.scanLine(y)[x] = in.Byte();

    // Levelling keeps the size, never darkens a pixel and counts the page as it came.
    QImage levelled = grey.copy();
    const PageLight light = LevelLight(levelled);
    FUZZ_CHECK(levelled.size() == grey.size());
    FUZZ_CHECK(light.Before == HistogramOf(grey));
    FUZZ_CHECK(light.DarkShare >= 0 && light.DarkShare <= 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            FUZZ_CHECK(levelled.constScanLine(y)[x] >= grey.constScanLine(y)[x]);

    const QRect from = levelled.rect().adjusted(-pad, -pad, pad, pad);
    const QImage result = CleanPage(levelled, from, asked, threshold, options);
    FUZZ_CHECK(result.size() == asked);
    for (int y = 0; y < asked.height(); ++y)
        for (int x = 0; x < asked.width(); ++x) {
            const QRgb pixel = result.pixel(x, y);
            FUZZ_CHECK(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
        }

    // Every ink shape of the scaled page wider or taller than the close distance stays ink.
    const InkMask ink = Binarise(ScaleKeepingLines(levelled, from, asked), threshold);
    ForEachRegion(ink, true, [&](const Region& region) {
        if (region.Bounds.width() <= options.CloseGaps &&
            region.Bounds.height() <= options.CloseGaps)
            return;
        for (const int i : region.Pixels)
            FUZZ_CHECK(result.pixel(i % asked.width(), i / asked.width()) == qRgb(0, 0, 0));
    });
}

QRgb Color(ByteReader& in) {
    const std::uint8_t r = in.Byte(), g = in.Byte();
    return qRgb(r, g, in.Byte());
}

// A colour page of up to 64 x 64 pixels: a sheet of paper on a desk, its corners anywhere, with
// noise on every pixel; or arbitrary pixels.
QImage ColorPage(ByteReader& in) {
    const bool drawn = in.Byte() % 2 == 0;
    const int width = 32 + in.Byte() % 33, height = 32 + in.Byte() % 33;
    QImage page(width, height, QImage::Format_RGB32);
    if (!drawn) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                page.setPixel(x, y, Color(in));
        return page;
    }
    page.fill(Color(in));
    QPolygonF sheet;
    for (int i = 0; i < 4; ++i)
        sheet << QPointF(in.Byte() % (width + 8) - 4, in.Byte() % (height + 8) - 4);
    QPainter painter(&page);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Color(in)));
    painter.drawPolygon(sheet);
    painter.end();
    const int noise = 1 + in.Byte() % 32;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int shift = in.Byte() % noise - noise / 2;
            const QRgb p = page.pixel(x, y);
            page.setPixel(x, y,
                          qRgb(std::clamp(qRed(p) + shift, 0, 255),
                               std::clamp(qGreen(p) + shift, 0, 255),
                               std::clamp(qBlue(p) + shift, 0, 255)));
        }
    return page;
}

// A sheet found lies in the frame as a convex four-sided shape; straightened, it is grey and no
// larger than twice the drawing area; the whole conversion gives pure black and white.
void CheckSheet(ByteReader& in) {
    const QImage page = ColorPage(in);
    const QSize area(16 + in.Byte() % 48, 16 + in.Byte() % 48);
    const std::optional<FoundSheet> sheet = FindSheet(page);
    if (sheet) {
        FUZZ_CHECK(IsConvexWithAngles(sheet->Corners, 1));
        for (const QPointF& corner : sheet->Corners)
            FUZZ_CHECK(corner.x() >= -2 && corner.y() >= -2 && corner.x() <= page.width() + 2 &&
                       corner.y() <= page.height() + 2);
        FUZZ_CHECK(QuadArea(sheet->Corners) <= double(page.width()) * page.height());
        const QImage straight = StraightenSheet(page, *sheet, area);
        FUZZ_CHECK(straight.format() == QImage::Format_Grayscale8);
        FUZZ_CHECK(!straight.isNull() && straight.width() <= 2 * area.width() &&
                   straight.height() <= 2 * area.height());
    }
    // Paper of the light's own colour turns white under it.
    const QRgb paper = Color(in);
    QImage lit(4, 1, QImage::Format_RGB32);
    lit.fill(paper);
    const QImage grey =
        GreyUnderCast(lit, {double(std::max(1, qRed(paper))), double(std::max(1, qGreen(paper))),
                            double(std::max(1, qBlue(paper)))});
    FUZZ_CHECK(grey.size() == lit.size());
    FUZZ_CHECK(qRed(paper) == 0 || qGreen(paper) == 0 || qBlue(paper) == 0 ||
               grey.constScanLine(0)[0] >= 254);

    TemplateOptions options;
    options.Area = area;
    try {
        const TemplatePicture made = MakeTemplate(page, options);
        FUZZ_CHECK(made.Straightened == sheet.has_value());
        FUZZ_CHECK(made.Image.width() <= area.width() && made.Image.height() <= area.height());
        for (int y = 0; y < made.Image.height(); ++y)
            for (int x = 0; x < made.Image.width(); ++x) {
                const QRgb pixel = made.Image.pixel(x, y);
                FUZZ_CHECK(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
            }
    } catch (const ImportError&) {
        // A blank page.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    if (in.Byte() % 2 == 0)
        CheckCleaning(in);
    else
        CheckSheet(in);
    return 0;
}
