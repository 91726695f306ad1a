// The cleaning stages on small hand-drawn masks, and the threshold rules on generated pages.
#include "MaskText.h"
#include "TemplateMeasures.h"
#include "cleaning/CleanPage.h"
#include "cleaning/CloseGaps.h"
#include "cleaning/DarkenThinLines.h"
#include "cleaning/GreyLevels.h"
#include "cleaning/LevelLight.h"
#include "cleaning/Regions.h"
#include "cleaning/ThickenLines.h"
#include "cleaning/TrimMargins.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Every ink pixel lies in a width x width square of ink.
bool EveryPixelInSquare(const InkMask& mask, int width) {
    // Each ink pixel needs only one solid square that holds it. The squares tried near the edge
    // reach outside the mask, so this leans on At accepting coordinates such as -1.
    for (int y = 0; y < mask.Height; ++y)
        for (int x = 0; x < mask.Width; ++x) {
            if (!mask.At(x, y))
                continue;
            bool found = false;
            // Top and left run over every square that can hold the pixel: for width 3 and a pixel
            // at (5, 5) both go from 3 to 5, which makes nine squares.
            for (int top = y - width + 1; top <= y && !found; ++top)
                for (int left = x - width + 1; left <= x && !found; ++left) {
                    bool solid = true;
                    for (int sy = top; sy < top + width && solid; ++sy)
                        for (int sx = left; sx < left + width && solid; ++sx)
                            solid = mask.At(sx, sy);
                    found = solid;
                }
            if (!found)
                return false;
        }
    return true;
}

// A region as a plain flood from its first pixel finds it: ink across corners, paper across edges.
struct FloodRegion {
    std::vector<int> Pixels; // sorted
    QRect Bounds;
    // ForEachRegion reports the same three facts, and the defaulted comparison below checks them
    // all, so a field added here must be filled on both sides of regionsAreWhatAFloodReaches.
    bool TouchesBorder;
    bool operator==(const FloodRegion&) const = default;
};

// Scans the pixels by rising index and floods from each one not yet seen, so regions come out in
// the order of their first pixel. regionsAreWhatAFloodReaches compares whole lists and depends on
// that order.
std::vector<FloodRegion> FloodRegions(const InkMask& mask, bool value) {
    std::vector<FloodRegion> regions;
    std::vector<bool> seen(mask.Ink.size());
    for (int start = 0; start < int(mask.Ink.size()); ++start) {
        if (seen[std::size_t(start)] || mask.Ink[std::size_t(start)] != (value ? 1 : 0))
            continue;
        // The region starts with one pixel and a null rectangle. Uniting a null QRect with another
        // gives the other, so Bounds needs no special first step.
        FloodRegion region{{start}, {}, false};
        seen[std::size_t(start)] = true;
        // Pixels is the flood's queue as well as its result. It grows while it is walked, so the
        // loop goes by index and reads the size anew each time; an iterator would be invalidated
        // by push_back.
        for (std::size_t head = 0; head < region.Pixels.size(); ++head) {
            const int x = region.Pixels[head] % mask.Width, y = region.Pixels[head] / mask.Width;
            region.Bounds |= QRect(x, y, 1, 1);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Steps across a corner count for ink only. With paper joined that way too, a
                    // diagonal line one pixel wide would not part the paper on its two sides.
                    const bool corner = dx != 0 && dy != 0;
                    // Contains has to come before Index: in a mask 10 wide, x = -1 in row 2 would
                    // give pixel 19, the end of row 1, if the index is y * Width + x as the
                    // division above takes it.
                    if (!mask.Contains(x + dx, y + dy) || (corner && !value) ||
                        mask.At(x + dx, y + dy) != value)
                        continue;
                    const int next = int(mask.Index(x + dx, y + dy));
                    if (!seen[std::size_t(next)]) {
                        // Marked when queued, not when visited, so that a pixel reached from
                        // several neighbours enters the list once.
                        seen[std::size_t(next)] = true;
                        region.Pixels.push_back(next);
                    }
                }
        }
        // The flood finds pixels in its own order. Sorting makes the list comparable with that of
        // another algorithm, which the test sorts too.
        std::sort(region.Pixels.begin(), region.Pixels.end());
        // QRect's right and bottom are the last column and row inside it, hence the comparison
        // with Width - 1 and Height - 1.
        region.TouchesBorder = region.Bounds.left() == 0 || region.Bounds.top() == 0 ||
                               region.Bounds.right() == mask.Width - 1 ||
                               region.Bounds.bottom() == mask.Height - 1;
        regions.push_back(std::move(region));
    }
    return regions;
}

// One byte a pixel, so the tests can write levels straight into scan lines. Rows may be padded to
// a multiple of four bytes, so each row has to be fetched through scanLine.
QImage WhiteGrey(int width, int height) {
    QImage page(width, height, QImage::Format_Grayscale8);
    page.fill(255);
    return page;
}

} // namespace

// QtTest runs each private slot as a test, once for each row of the _data slot of the same name if
// there is one. Single stages are checked on masks written as text, where # is ink and a dot is
// paper; CleanInk, which runs the cleaning as a whole, is checked by what has to survive it:
// channels, closed outlines and small strokes. The grey page functions get pages made in memory,
// so no test reads a file.
class TestImportCleaning : public QObject {
    Q_OBJECT
private slots:
    // Cases that must close stand beside cases that look alike and must stay open. All run with a
    // longest break of 2.
    void closeGapsBridgesShortBreaksOnly_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("row, 2-pixel break") << QStringList{"......", "##..##", "......"}
                                            << QStringList{"......", "######", "......"};
        // Three white pixels are one more than the limit, so nothing is bridged, not even in part.
        QTest::newRow("row, 3-pixel break stays") << QStringList{".......", "##...##", "......."}
                                                  << QStringList{".......", "##...##", "......."};
        QTest::newRow("column, 1-pixel break")
            << QStringList{".#.", ".#.", "...", ".#."} << QStringList{".#.", ".#.", ".#.", ".#."};
        // The ends at (1, 1) and (4, 4) have two missing pixels between them, (2, 2) and (3, 3).
        // The break is counted in steps along the diagonal.
        QTest::newRow("diagonal, 2-pixel break")
            << QStringList{"#.....", ".#....", "......", "......", "....#.", ".....#"}
            << QStringList{"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"};
        QTest::newRow("wide line keeps its width")
            << QStringList{"......", "######", "######", "......"}
            << QStringList{"......", "######", "######", "......"};
        // Two white pixels lie between the line's end and the border, a length that would be
        // closed if ink followed. The border must not count as ink.
        QTest::newRow("line end near the border is no gap")
            << QStringList{"....", "##..", "...."} << QStringList{"....", "##..", "...."};
        // Only where a line breaks: the white between lines side by side stays.
        const QStringList rails{"......", "######", "......", "......", "######", "......"};
        // The two white rows between the rails are as wide as a break that gets closed, so width
        // alone cannot decide; the direction of the lines has to.
        QTest::newRow("rails side by side stay apart") << rails << rails;
        const QStringList bump{"#######", "...#...", ".......", "#######"};
        // The bump at (3, 1) is one white pixel away from the lower line, yet it is no line's end
        // and must not be joined to it.
        QTest::newRow("a bump on a line's side reaches no line") << bump << bump;
        // The upright line stops at row 2 and the level one lies in row 5. Rows 3 and 4 are filled
        // in column 2 only, so the bridge is no wider than the line.
        QTest::newRow("a line's end facing another's side")
            << QStringList{"..#..", "..#..", "..#..", ".....", ".....", "#####"}
            << QStringList{"..#..", "..#..", "..#..", "..#..", "..#..", "#####"};
    }
    void closeGapsBridgesShortBreaksOnly() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QCOMPARE(RowsOf(CloseGaps(MaskFrom(before), 2)), after);
    }

    // Channels between close lines are areas of their own after the whole cleaning: none is
    // bridged shut or joined to another.
    void channelsBetweenCloseLinesStayRegions_data() {
        QTest::addColumn<QImage>("drawing");
        // QPainter does not smooth edges unless told to, so the drawings hold pure black and white
        // and the limit of 128 in the test body cuts no line's edge.
        const auto page = [](const std::function<void(QPainter&)>& draw) {
            QImage image(120, 120, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
            draw(painter);
            return image;
        };
        // Lines one pixel wide every `period` pixels from 10 to 110, across the box between two
        // sides; every channel closed at both ends.
        const auto rungs = [&](int period, int left, int right) {
            return page([=](QPainter& p) {
                // The last rung that fits, by whole division: period 3 gives 10 + 33 * 3 = 109,
                // period 6 gives 10 + 16 * 6 = 106. The sides end there too, so no open stub hangs
                // below the last channel.
                const int last = 10 + (100 / period) * period;
                for (int y = 10; y <= last; y += period)
                    p.fillRect(left, y, right - left, 1, Qt::black);
                // From row 10 to row last inclusive is last - 9 rows.
                p.fillRect(left - 2, 10, 2, last - 9, Qt::black);
                p.fillRect(right, 10, 2, last - 9, Qt::black);
            });
        };
        // Rungs 3 pixels apart leave channels two pixels high, as wide as the breaks that
        // brokenOutlinesAreClosed wants closed. Each channel is 28 * 2 = 56 pixels, above the
        // 0.003 * 14400 = 43.2 from which the test counts a region.
        for (const int period : {3, 4, 5}) {
            QTest::addRow("ladder, rungs %d px apart", period) << rungs(period, 32, 60);
        }
        for (const int period : {3, 4, 5, 6}) {
            QTest::addRow("hatching across, %d px apart", period) << rungs(period, 12, 110);
            // A quarter turn of a square picture moves pixels without blending them, so the same
            // channels are tested along the other axis.
            QTest::addRow("hatching down, %d px apart", period)
                << rungs(period, 12, 110).transformed(QTransform().rotate(90));
        }
        // A diagonal channel stays joined through its pixels' edges once the lines are two pixels
        // wide only from 5 pixels apart along a row.
        for (const int period : {5, 6, 7})
            QTest::addRow("diagonal hatching, %d px apart", period) << page([period](QPainter& p) {
                // The clip holds the slanted lines to pixels 10 to 109. It has to be off before
                // the box is drawn, since the box lies just outside it and closes the channels'
                // ends.
                p.setClipRect(10, 10, 100, 100);
                // Starting at -100 lets lines come in through the left side as well, so that the
                // lower left half of the box is hatched too.
                for (int x = -100; x < 110; x += period)
                    p.drawLine(x, 10, x + 100, 110);
                p.setClipping(false);
                p.fillRect(8, 8, 104, 2, Qt::black);
                p.fillRect(8, 110, 104, 2, Qt::black);
                p.fillRect(8, 8, 2, 104, Qt::black);
                p.fillRect(110, 8, 2, 104, Qt::black);
            });
        for (const int gap : {1, 2})
            QTest::addRow("two rails %d px apart", gap) << page([gap](QPainter& p) {
                // The first rail fills rows 50 and 51 and the second starts at 52 + gap, so
                // exactly gap white rows lie between them. The box around them closes that channel
                // at both ends and keeps it apart from the paper outside.
                p.fillRect(10, 50, 100, 2, Qt::black);
                p.fillRect(10, 52 + gap, 100, 2, Qt::black);
                p.fillRect(10, 30, 2, 60, Qt::black);
                p.fillRect(108, 30, 2, 60, Qt::black);
                p.fillRect(10, 30, 100, 2, Qt::black);
                p.fillRect(10, 88, 100, 2, Qt::black);
            });
    }
    void channelsBetweenCloseLinesStayRegions() {
        QFETCH(QImage, drawing);
        InkMask mask(drawing.width(), drawing.height());
        for (int y = 0; y < mask.Height; ++y)
            for (int x = 0; x < mask.Width; ++x)
                mask.Set(x, y, qGray(drawing.pixel(x, y)) < 128);
        // The corners a diagonal leaves in the box are too small to count.
        const KeptRegions kept = RegionsKept(
            BlackAndWhite(mask), BlackAndWhite(CleanInk(mask, CleaningOptions{})), 0.003);
        // With no region counted, Kept and Total would both be 0 and the comparison below would
        // pass without testing anything.
        QVERIFY(kept.Total > 2);
        // Lost holds pixel indices in the reference, which is as wide as the mask. Index 3725 at
        // width 120 is x = 5, y = 31; the united rectangle tells where in the drawing to look.
        QRect lost;
        for (const int i : kept.Lost)
            lost |= QRect(i % mask.Width, i / mask.Width, 1, 1);
        QVERIFY2(kept.Kept == kept.Total,
                 qPrintable(QStringLiteral("%1 of %2 kept; lost within %3,%4 %5x%6")
                                .arg(kept.Kept)
                                .arg(kept.Total)
                                .arg(lost.x())
                                .arg(lost.y())
                                .arg(lost.width())
                                .arg(lost.height())));
    }

    // Rings and squares with a break of one or two pixels along the line anywhere on them, lines
    // one to three pixels wide: the cleaning closes every break, so that a fill inside stays
    // inside.
    void brokenOutlinesAreClosed_data() {
        QTest::addColumn<bool>("ring");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("gap");
        for (const bool ring : {true, false})
            for (const int width : {1, 2, 3})
                for (const int gap : {1, 2})
                    QTest::addRow("%s, %d px wide, %d px break", ring ? "ring" : "square", width,
                                  gap)
                        << ring << width << gap;
    }
    void brokenOutlinesAreClosed() {
        QFETCH(bool, ring);
        QFETCH(int, width);
        QFETCH(int, gap);
        // The outline spans 15 to 65 in a picture of 80, so paper surrounds it on all sides and a
        // leak from the centre has to reach the border.
        constexpr int Size = 80, Radius = 25, Centre = Size / 2;
        QImage drawing(Size, Size, QImage::Format_RGB32);
        drawing.fill(Qt::white);
        QPainter painter(&drawing);
        painter.setPen(QPen(Qt::black, width));
        if (ring)
            painter.drawEllipse(QPointF(Centre, Centre), Radius, Radius);
        else
            painter.drawRect(Centre - Radius, Centre - Radius, 2 * Radius, 2 * Radius);
        painter.end();
        // Where the break starts: every 15 degrees around a ring; along a square's top side from
        // its corner, and the same turned to its left side.
        std::vector<int> starts;
        // That gives 24 breaks round a ring, and 34 on a square: 0 to 48 along the top side, 51 to
        // 99 along the left one.
        for (int at = 0; at < (ring ? 360 : 4 * Radius); at += ring ? 15 : 3)
            starts.push_back(at);
        for (const int at : starts) {
            const auto cut = [&](int x, int y) {
                if (ring) {
                    // The angle between the pixel's centre and the break, wrapped to half a turn
                    // either way. Without the wrap a pixel at -15 degrees and the start at 345
                    // would seem a full turn apart and the break would never be cut.
                    const double off = std::remainder(
                        std::atan2(y + 0.5 - Centre, x + 0.5 - Centre) - at * M_PI / 180, 2 * M_PI);
                    // Angle times radius is the length along the ring. Half the gap goes to each
                    // side, so a gap of 2 takes the pixels less than 1 away from the start.
                    return std::abs(off) * Radius < gap / 2.0;
                }
                // Along the top side for the first half of the starts, the left side after.
                const int along = at < 2 * Radius ? x : y, across = at < 2 * Radius ? y : x;
                // The remainder starts the count again on the left side: at = 51 gives 15 + 1 =
                // 16, one pixel below the corner.
                const int from = Centre - Radius + at % (2 * Radius);
                // The cut reaches width pixels to either side of the nominal line, so it goes
                // through the whole stroke whichever side the pen's extra pixels fall on.
                return std::abs(across - (Centre - Radius)) <= width && along >= from &&
                       along < from + gap;
            };
            // Made afresh from the uncut drawing for each start, so that every mask has one break
            // and a failure names its place.
            InkMask mask(Size, Size);
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x)
                    mask.Set(x, y, !cut(x, y) && qGray(drawing.pixel(x, y)) < 128);
            const InkMask cleaned = CleanInk(mask, CleaningOptions{});
            bool sealed = true;
            // Looks through the paper regions for the one that holds the centre. If that region
            // touches the border, a fill started inside would run out through the break.
            ForEachRegion(cleaned, false, [&](const Region& region) {
                if (region.TouchesBorder &&
                    std::find(region.Pixels.begin(), region.Pixels.end(),
                              int(cleaned.Index(Centre, Centre))) != region.Pixels.end())
                    sealed = false;
            });
            QVERIFY2(sealed, qPrintable(QStringLiteral("break at %1").arg(at)));
        }
    }

    void thickenLinesReachesTheWidthAndLeavesWideLines_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("width");
        QTest::newRow("diagonal") << QStringList{"#....", ".#...", "..#..", "...#.", "....#"} << 2;
        QTest::newRow("line on the last column") << QStringList{"...#", "...#", "...#"} << 2;
        QTest::newRow("dot to a 3-square")
            << QStringList{".....", ".....", "..#..", ".....", "....."} << 3;
        // One column cannot hold a 2 x 2 square, so the test body leaves out the square check for
        // this row; keeping the ink and settling after one pass are still asked.
        QTest::newRow("mask narrower than the width") << QStringList{"#", "#"} << 2;
    }
    // Checks rules instead of exact pictures: no ink is lost, every ink pixel ends up in a square
    // of the wanted width, and a second pass changes nothing.
    void thickenLinesReachesTheWidthAndLeavesWideLines() {
        QFETCH(QStringList, before);
        QFETCH(int, width);
        const InkMask mask = MaskFrom(before);
        const InkMask thick = ThickenLines(mask, width);
        for (std::size_t i = 0; i < mask.Ink.size(); ++i)
            QVERIFY(!mask.Ink[i] || thick.Ink[i]);
        if (mask.Width >= width)
            QVERIFY(EveryPixelInSquare(thick, width));
        // Already wide enough: nothing changes.
        QCOMPARE(ThickenLines(thick, width).Ink, thick.Ink);
    }

    void smallRegionsGo() {
        // Three ink shapes: a block of 2 x 2 in the corner, a ring of 3 x 3 with a hole of one
        // pixel, and a single pixel at the lower right.
        InkMask mask = MaskFrom({"##.......", "##..###..", "....#.#..", "....###..", "........#"});
        // The block has four pixels and still goes at size 2, so the size is not a count of
        // pixels. It also goes although it touches the border.
        RemoveSmallRegions(mask, true, 2, false);
        QCOMPARE(RowsOf(mask),
                 (QStringList{".........", "....###..", "....#.#..", "....###..", "........."}));
        // Works on the result of the first call, now on paper: the hole at (5, 2) is filled and
        // the paper around the ring stays.
        RemoveSmallRegions(mask, false, 2, true);
        QCOMPARE(RowsOf(mask),
                 (QStringList{".........", "....###..", "....###..", "....###..", "........."}));
    }

    // The regions come as a plain flood finds them, in the order of their first pixel, on masks
    // of every density, a single row or column among them.
    void regionsAreWhatAFloodReaches_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("inkPercent");
        for (const QSize size : {QSize(1, 1), QSize(17, 1), QSize(1, 13), QSize(23, 19)})
            for (const int percent : {0, 10, 45, 55, 90, 100})
                QTest::addRow("%dx%d, %d%% ink", size.width(), size.height(), percent)
                    << size << percent;
    }
    void regionsAreWhatAFloodReaches() {
        QFETCH(QSize, size);
        QFETCH(int, inkPercent);
        // The seed comes from the row's own values, 23 * 1000 + 19 * 10 + 45 = 23235 for 23 x 19
        // at 45%, so a failing mask comes back the same on every run.
        QRandomGenerator random(size.width() * 1000 + size.height() * 10 + inkPercent);
        InkMask mask(size.width(), size.height());
        // bounded(100) gives 0 to 99, so 0 percent never sets a pixel and 100 percent sets them
        // all.
        for (std::uint8_t& pixel : mask.Ink)
            pixel = int(random.bounded(100)) < inkPercent ? 1 : 0;
        for (const bool value : {true, false}) {
            std::vector<FloodRegion> found;
            ForEachRegion(mask, value, [&](const Region& region) {
                std::vector<int> pixels = region.Pixels;
                std::sort(pixels.begin(), pixels.end());
                found.push_back({pixels, region.Bounds, region.TouchesBorder});
            });
            // Compares the number of regions, their order, pixels, bounds and border flags all at
            // once.
            QVERIFY(found == FloodRegions(mask, value));
        }
    }

    // The strokes are one pixel wide but three long, so their longer extent is what saves them.
    // Single pixels are asked instead of whole rows because the cleaning may also add ink beside a
    // stroke.
    void cleanInkKeepsEveryShapeWiderThanTheDespeckleSize() {
        const InkMask mask =
            MaskFrom({"..........", ".###......", "......#...", "......#...", "......#..#"});
        const InkMask cleaned = CleanInk(mask, CleaningOptions{});
        QVERIFY(cleaned.At(1, 1) && cleaned.At(3, 1) && cleaned.At(6, 2) && cleaned.At(6, 4));
        QVERIFY(!cleaned.At(9, 4));
    }

    // Levelling ends on any page, keeps its size and never darkens a pixel, also where the only
    // lit paper is narrower than the glare the opening takes out.
    void levellingEndsOnAnyPage_data() {
        QTest::addColumn<QImage>("page");
        QImage glare = WhiteGrey(48, 48);
        // Dark paper of level 40 with one block of 8 x 8 at 255, written as eight bytes in each of
        // rows 16 to 23.
        glare.fill(40);
        for (int y = 16; y < 24; ++y)
            std::memset(glare.scanLine(y) + 16, 255, 8);
        QTest::newRow("one lit block in dark paper") << glare;
        QImage black = WhiteGrey(48, 48);
        black.fill(0);
        QTest::newRow("black") << black;
        QTest::newRow("white") << WhiteGrey(48, 48);
        QTest::newRow("one pixel") << WhiteGrey(1, 1);
    }
    void levellingEndsOnAnyPage() {
        QFETCH(QImage, page);
        // LevelLight works in place, so it gets a copy and page keeps the levels to compare with.
        QImage levelled = page.copy();
        LevelLight(levelled);
        QCOMPARE(levelled.size(), page.size());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                QVERIFY(levelled.constScanLine(y)[x] >= page.constScanLine(y)[x]);
    }

    void otsuSplitsInkFromPaper() {
        QImage page = WhiteGrey(100, 100);
        page.fill(240);
        // The painter is a temporary that ends with the statement, so the page is no longer being
        // painted on when the histogram is taken.
        QPainter(&page).fillRect(10, 10, 20, 20, QColor(30, 30, 30));
        const GreyHistogram histogram = HistogramOf(page);
        const std::optional<int> threshold = OtsuThreshold(histogram);
        // The page has 400 pixels at 30 and 9600 at 240. Any threshold from 30 to 239 parts them
        // if a pixel at the threshold itself counts as ink, so the test does not insist on one
        // value.
        QVERIFY(threshold && *threshold >= 30 && *threshold < 240);
        const std::optional<PageTones> tones = TonesOf(histogram, *threshold);
        QVERIFY(tones);
        QCOMPARE(tones->Ink, 30);
        QCOMPARE(tones->Paper, 240);
        QVERIFY(!LooksLikePhoto(*tones));
        // A page of a single level cannot be split in two, so no threshold comes back; callers
        // have to expect an empty result.
        QVERIFY(!OtsuThreshold(HistogramOf(WhiteGrey(8, 8))));
    }

    void aGradientLooksLikeAPhoto() {
        QImage page = WhiteGrey(256, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 256; ++x)
                page.scanLine(y)[x] = uchar(x);
        // Each of the 256 levels occurs 16 times, so the histogram has no separate peaks for ink
        // and paper.
        const GreyHistogram histogram = HistogramOf(page);
        QVERIFY(LooksLikePhoto(*TonesOf(histogram, *OtsuThreshold(histogram))));
    }

    // A line one page pixel wide, scaled to a quarter, still makes an unbroken line.
    void thinLinesSurviveScalingDown_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("to a half") << 0.5;
        QTest::newRow("to a quarter") << 0.25;
        QTest::newRow("to a seventh") << 1.0 / 7;
    }
    void thinLinesSurviveScalingDown() {
        QFETCH(double, scale);
        QImage page = WhiteGrey(1400, 1400);
        QPainter painter(&page);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(0, 703, 1399, 703);
        painter.drawLine(301, 0, 301, 1399);
        painter.end();
        const GreyHistogram histogram = HistogramOf(page);
        const int threshold = *OtsuThreshold(histogram);
        // The tones and the threshold are measured on the full page, then the threshold is adapted
        // to the scale, since a thin line turns paler when it is scaled down.
        const int scaled = ScaledThreshold(*TonesOf(histogram, threshold), threshold, scale);
        const QSize size(int(1400 * scale), int(1400 * scale));
        const InkMask ink = Binarise(ScaleKeepingLines(page, page.rect(), size), scaled);
        // At a quarter the lines are expected at row 175 (from 175.75) and column 75 (from 75.25).
        // The loop accepts one pixel to either side, so rounding in the scaling does not count as
        // a break.
        const int row = int(703 * scale), column = int(301 * scale);
        for (int i = 0; i < size.width(); ++i) {
            QVERIFY2(ink.At(i, row - 1) || ink.At(i, row) || ink.At(i, row + 1), "row broken");
            QVERIFY2(ink.At(column - 1, i) || ink.At(column, i) || ink.At(column + 1, i),
                     "column broken");
        }
        // A point away from both lines has to stay paper; without this a result that is ink all
        // over would pass.
        QVERIFY(!ink.At(size.width() / 2, size.height() / 4));
    }

    void drawingBoundsLeaveDustOut() {
        QImage page = WhiteGrey(2480, 3508);
        QPainter painter(&page);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(400, 500, 1000, 1200);
        painter.fillRect(2300, 3300, 2, 2, Qt::black);
        painter.end();
        const QRect bounds = DrawingBounds(page, 128);
        // A pen one pixel wide draws both edges of the rectangle, columns 400 to 1400 and rows 500
        // to 1700, hence 1001 x 1201. The check after it allows less than ten pixels of slack.
        QVERIFY(bounds.contains(QRect(400, 500, 1001, 1201)));
        QVERIFY2(bounds.right() < 1410 && bounds.bottom() < 1710, "dust kept the margin");
        // A page of dust alone keeps it all.
        QImage dust = WhiteGrey(2480, 3508);
        QPainter(&dust).fillRect(2300, 3300, 2, 2, Qt::black);
        QVERIFY(DrawingBounds(dust, 128).contains(QRect(2300, 3300, 2, 2)));
        QVERIFY(DrawingBounds(WhiteGrey(50, 50), 128).isEmpty());
    }

    // Against the darkest level of each square looked up pixel by pixel, the page fed a row at a
    // time.
    void darkenThinLinesTakesTheDarkestAround_data() {
        QTest::addColumn<int>("width");
        for (const int width : {2, 3, 5, 8})
            QTest::addRow("%d", width) << width;
    }
    void darkenThinLinesTakesTheDarkestAround() {
        QFETCH(int, width);
        QImage page = WhiteGrey(23, 17);
        QRandomGenerator random(width);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                page.scanLine(y)[x] = uchar(random.bounded(256));
        QImage dark(page.size(), QImage::Format_Grayscale8);
        DarkenThinLines stream(page.width(), width);
        int row = 0;
        // The stream gives null while a row still waits for rows below it. Only finished rows are
        // copied, and row counts them.
        const auto take = [&](const uchar* done) {
            if (done)
                std::memcpy(dark.scanLine(row++), done, std::size_t(page.width()));
        };
        for (int y = 0; y < page.height(); ++y)
            take(stream.Push(page.constScanLine(y)));
        // The last rows become ready only once the stream knows that no more input follows, so
        // Finish is called until it gives null.
        while (const uchar* done = stream.Finish())
            take(done);
        QCOMPARE(row, page.height());
        // An even width reaches one pixel further right and down than left and up: width 2 covers
        // y to y + 1, width 3 covers y - 1 to y + 1, width 8 covers y - 3 to y + 4.
        const int before = (width - 1) / 2;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                // Pixels outside the page are left out. Starting from 255, the lightest level,
                // lets them have no influence on the result.
                int darkest = 255;
                for (int sy = y - before; sy < y - before + width; ++sy)
                    for (int sx = x - before; sx < x - before + width; ++sx)
                        if (page.rect().contains(sx, sy))
                            darkest = std::min(darkest, int(page.constScanLine(sy)[sx]));
                QCOMPARE(int(dark.constScanLine(y)[x]), darkest);
            }
    }

    void blackAndWhiteHoldsOnlyPureColors() {
        const QImage image = BlackAndWhite(MaskFrom({"#.", ".#"}));
        QCOMPARE(image.format(), QImage::Format_RGB888);
        QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(255, 255, 255));
    }
};

// The tests paint on QImage without text, which needs no GUI application, so they also run where
// there is no display.
QTEST_GUILESS_MAIN(TestImportCleaning)
#include "test_import_cleaning.moc"
