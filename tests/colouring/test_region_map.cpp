// The picture's regions for the keyboard: exactly what a click fills, tiny ones and those outside
// the picture left out; the nearest region in each direction; the focus mark's band.

#include "regions/MarkBand.h"
#include "regions/RegionMap.h"
#include "regions/RegionNavigation.h"
#include "support/FillCases.h"
#include "support/TestPictures.h"

#include <QRandomGenerator>
#include <QRegion>
#include <QTest>

#include <map>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(RegionStep)

namespace {

// '.' white, '#' black, 'g' a grey, 'r' red, 'b' blue, as a blue-green-red image.
QImage Drawn(const QStringList& rows) {
    // The first row sets the width, so there must be at least one row and the others must be no
    // shorter. A character without a colour makes colors.at() throw.
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_BGR888);
    const std::map<QChar, TColor> colors{
        {'.', White}, {'#', Black}, {'g', 0x808080}, {'r', Red}, {'b', Blue}};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            SetPixel(image, x, y, colors.at(rows[y][x]));
    return image;
}

// Right and bottom are exclusive, so the rectangle ends at the width and height themselves.
TRect Whole(const QImage& image) {
    return {0, 0, image.width(), image.height()};
}

// The regions as the definition says, one pixel at a time: every fillable pixel's component,
// listed when it touches the picture rectangle and holds a uniform square of TinyRegionSide.
struct Oracle {
    std::vector<int> Component; // per pixel, -1 for outlines
    std::vector<bool> Listed;   // per component
    int Width = 0;

    // Works in two passes. The first floods each component and notes whether it touches the
    // picture; the second slides a square over the image to find the components wide enough to be
    // listed. It is slow and plain on purpose of being easy to check against the definition.
    Oracle(const QImage& image, const TRect& picture) : Width(image.width()) {
        const int w = image.width(), h = image.height();
        Component.assign(std::size_t(w) * h, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Pixels already numbered and outline pixels are passed over, so each start found
                // here belongs to a new component.
                if (Component[y * w + x] >= 0 || !IsFillable(PixelAt(image, x, y)))
                    continue;
                // Listed grows by one entry at the end of each flood, so its size is the next free
                // number and also the index this component will get.
                const int id = int(Listed.size());
                const TColor color = PixelAt(image, x, y);
                bool inPicture = false;
                std::vector<QPoint> stack{{x, y}};
                // A pixel is numbered when it is pushed, not when it is popped; otherwise several
                // neighbours could push the same one.
                Component[y * w + x] = id;
                while (!stack.empty()) {
                    const QPoint p = stack.back();
                    stack.pop_back();
                    // One pixel inside the picture is enough, even if the rest of the component
                    // lies in the margin.
                    inPicture = inPicture || picture.Contains(p.x(), p.y());
                    for (const QPoint d :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint q = p + d;
                        // The bounds are tested first because the two lookups after them would
                        // read outside the image. Only the four direct neighbours are tried, so
                        // areas that meet at a corner stay apart.
                        if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h ||
                            Component[q.y() * w + q.x()] >= 0 ||
                            PixelAt(image, q.x(), q.y()) != color)
                            continue;
                        Component[q.y() * w + q.x()] = id;
                        stack.push_back(q);
                    }
                }
                // Only a provisional answer: the size condition is added at the end, once all
                // components are numbered.
                Listed.push_back(inPicture);
            }
        std::vector<bool> square(Listed.size(), false);
        const int s = TinyRegionSide;
        // The limits keep the square inside the image; an image narrower or lower than the square
        // gets no turn, and nothing in it is listed.
        for (int y = 0; y + s <= h; ++y)
            for (int x = 0; x + s <= w; ++x) {
                const int id = Component[y * w + x];
                // Outlines carry -1 and are ruled out here, which also keeps -1 from being used as
                // an index below.
                bool uniform = id >= 0;
                for (int dy = 0; dy < s && uniform; ++dy)
                    for (int dx = 0; dx < s && uniform; ++dx)
                        uniform = Component[(y + dy) * w + x + dx] == id;
                if (uniform)
                    square[id] = true;
            }
        for (std::size_t i = 0; i < Listed.size(); ++i)
            Listed[i] = Listed[i] && square[i];
    }
    // There is no range check: x and y must lie inside the image.
    int At(int x, int y) const { return Component[y * Width + x]; }
};

// Every pixel belongs to the listed region the oracle's component says, the same component always
// to the same region; each anchor lies in its region and inside the picture.
void CheckAgainstOracle(const QImage& image, const TRect& picture) {
    // Pixels are compared first and region records afterwards, because the records are checked
    // against the counts gathered on the way. A failed check returns only from this helper, so a
    // caller should have nothing left to do after it.
    const RegionMap map = RegionMap::Find(image, picture);
    const Oracle oracle(image, picture);
    std::map<int, int> regionOfComponent;
    std::vector<qint64> pixels(std::size_t(map.Count()), 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int component = oracle.At(x, y);
            const std::optional<int> region = map.RegionAt({x, y});
            const bool listed = component >= 0 && oracle.Listed[component];
            // Checked in both directions: a listed component must have a region, and outlines,
            // tiny components and those outside the picture must have none.
            QVERIFY2(region.has_value() == listed, qPrintable(QString("%1,%2").arg(x).arg(y)));
            if (!region)
                continue;
            // emplace keeps the number stored by the component's first pixel, so a later pixel
            // with another region number fails the comparison.
            const auto known = regionOfComponent.emplace(component, *region).first;
            QCOMPARE(known->second, *region);
            ++pixels[*region];
        }
    // The loop above would accept two components sharing one region, but the map would then hold
    // more entries than there are regions. A region without pixels tips the count the other way.
    QCOMPARE(int(regionOfComponent.size()), map.Count());
    for (int i = 0; i < map.Count(); ++i) {
        const PictureRegion& region = map.Regions()[i];
        // The count covers the whole region, including pixels outside the picture rectangle; only
        // the anchor has to lie inside it.
        QCOMPARE(region.Pixels, pixels[i]);
        QCOMPARE(map.RegionAt(region.Anchor), std::optional<int>(i));
        QVERIFY(picture.Contains(region.Anchor.x(), region.Anchor.y()));
        QCOMPARE(region.Color, PixelAt(image, region.Anchor.x(), region.Anchor.y()));
        QVERIFY(region.Bounds.contains(region.Anchor));
    }
}

// White with random rectangles of a few colours, outlines among them: specks, slivers, large
// regions, holes and regions that touch only at corners.
QImage RandomPicture(int width, int height, quint32 seed) {
    // The same seed gives the same picture on every run, so a failing row can be repeated.
    QRandomGenerator random(seed);
    const TColor colors[] = {White, Black, Red, Blue, 0x808080};
    QImage image = SolidImage(width, height, White).convertToFormat(QImage::Format_BGR888);
    for (int i = 0; i < 60; ++i) {
        // The corner lies inside the image and the sides are 1 to 12 pixels long; the loops below
        // clip what runs over the right or bottom edge. Later rectangles cover earlier ones, which
        // is how slivers and holes arise.
        const int x = random.bounded(width), y = random.bounded(height);
        const int w = 1 + random.bounded(12), h = 1 + random.bounded(12);
        const TColor color = colors[random.bounded(5)];
        for (int dy = 0; dy < h && y + dy < height; ++dy)
            for (int dx = 0; dx < w && x + dx < width; ++dx)
                SetPixel(image, x + dx, y + dy, color);
    }
    return image;
}

// Anchors of a 3 x 3 grid of 10 x 10 regions, 20 pixels apart, numbered row by row.
std::vector<PictureRegion> Grid() {
    std::vector<PictureRegion> regions;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Only the anchor is filled in, which is what the navigation tests work with. The
            // index is 3 * row + column: row 1, column 1 is region 4 at (30, 30).
            PictureRegion region;
            region.Anchor = QPoint(10 + 20 * column, 10 + 20 * row);
            regions.push_back(region);
        }
    return regions;
}

} // namespace

class TestRegionMap : public QObject {
    Q_OBJECT
private slots:
    void regionsAreWhatAClickFills_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<TRect>("picture");
        for (quint32 seed = 1; seed <= 6; ++seed) {
            const QImage image = RandomPicture(70, 50, seed);
            QTest::addRow("random %u", seed) << image << Whole(image);
            // The smaller rectangle leaves margins on all four sides, so some components may lie
            // outside it and others cross its edge.
            QTest::addRow("random %u, inner picture", seed) << image << TRect{12, 9, 51, 40};
        }
        // Narrow rows, where runs end before, at and after eight pixels.
        for (const int width : {1, 7, 9, 17}) {
            // The width also serves as the seed, so each width gets its own picture.
            const QImage image = RandomPicture(width, 40, quint32(width));
            QTest::addRow("%d pixels wide", width) << image << Whole(image);
        }
        // The shared fill cases are converted to the same blue-green-red format as the random
        // pictures.
        for (const FillCase kind : AllFillCases) {
            const QImage image =
                MakeFillCase(kind, 97, 61).Image.convertToFormat(QImage::Format_BGR888);
            QTest::addRow("%s", qPrintable(FillCaseName(kind))) << image << Whole(image);
        }
    }
    void regionsAreWhatAClickFills() {
        QFETCH(QImage, image);
        QFETCH(TRect, picture);
        CheckAgainstOracle(image, picture);
    }

    void listedRegions_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("count");
        // This row and the next fix the limit: five pixels each way is listed, while four columns
        // by five rows is not.
        QTest::newRow("a 5 x 5 square is an area")
            << QStringList{"#######", "#.....#", "#.....#", "#.....#",
                           "#.....#", "#.....#", "#######"}
            << 1;
        QTest::newRow("4 x 5 is tiny")
            << QStringList{"######", "#....#", "#....#", "#....#", "#....#", "#....#", "######"}
            << 0;
        // Area does not decide: the corridor has 12 x 2 = 24 pixels, more than the 20 of the row
        // above, yet no square fits in it.
        QTest::newRow("a long corridor two pixels wide is tiny")
            << QStringList{"##############", "#............#", "#............#", "##############"}
            << 0;
        QTest::newRow("grey is outline, red is not")
            << QStringList{"gggggrrrrr", "gggggrrrrr", "gggggrrrrr", "gggggrrrrr", "gggggrrrrr"}
            << 1;
        // The two white squares are the areas; the black ones are outlines. If corners joined
        // pixels, the count would be 1.
        QTest::newRow("squares touching at a corner are two areas")
            << QStringList{".....#####", ".....#####", ".....#####", ".....#####", ".....#####",
                           "#####.....", "#####.....", "#####.....", "#####.....", "#####....."}
            << 2;
        // The white L has 4 x 4 + 10 x 2 = 36 pixels, but its upright arm is 4 wide and its foot 2
        // high, so no 5 x 5 square fits.
        QTest::newRow("an L of two thin arms holds no square")
            << QStringList{"....######", "....######", "....######",
                           "....######", "..........", ".........."}
            << 0;
    }
    void listedRegions() {
        QFETCH(QStringList, rows);
        QFETCH(int, count);
        const QImage image = Drawn(rows);
        QCOMPARE(RegionMap::Find(image, Whole(image)).Count(), count);
    }

    void outsideThePictureIsNoRegion() {
        // White margins around a black-framed picture, as a work copy's could be.
        const QString margin(14, '.');
        const QImage image = Drawn({margin, margin, margin, margin, margin, "..##########..",
                                    "..#........#..", "..#........#..", "..#........#..",
                                    "..#........#..", "..#........#..", "..##########..", margin});
        // The rectangle covers just the black frame, columns 2 to 11 and rows 5 to 11. The white
        // inside it spans columns 3 to 10 and rows 6 to 10, hence 8 x 5. The margin has five full
        // rows on top, so it is left out for its place and not for its size.
        const RegionMap map = RegionMap::Find(image, {2, 5, 12, 12});
        QCOMPARE(map.Count(), 1);
        QCOMPARE(map.Regions()[0].Bounds, QRect(3, 6, 8, 5));
        QVERIFY(!map.RegionAt({0, 0}));
        // Margins that the picture rectangle reaches count, with the anchor inside it.
        const QRect reached(0, 0, 6, 7);
        // This rectangle meets the frame's inside only at (3, 6), (4, 6) and (5, 6). That is
        // enough to list the region, and its anchor has to be one of those three pixels.
        const RegionMap reaching = RegionMap::Find(image, {0, 0, 6, 7});
        QCOMPARE(reaching.Count(), 2);
        for (const PictureRegion& region : reaching.Regions())
            QVERIFY(reached.contains(region.Anchor));
    }

    void stepsGoToTheNearestRegionThatWay_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<RegionStep>("step");
        QTest::addColumn<int>("to"); // -1: none
        // The grid is numbered 0 1 2, 3 4 5, 6 7 8 from the top, so a step from the centre, 4,
        // changes the number by 1 sideways and by 3 up or down.
        QTest::newRow("right") << 4 << RegionStep::Right << 5;
        QTest::newRow("left") << 4 << RegionStep::Left << 3;
        QTest::newRow("up") << 4 << RegionStep::Up << 1;
        QTest::newRow("down") << 4 << RegionStep::Down << 7;
        // Region 5 ends the middle row: a step neither wraps round to region 3 nor moves on to
        // region 6.
        QTest::newRow("nothing beyond the edge") << 5 << RegionStep::Right << -1;
        QTest::newRow("nothing above the top") << 1 << RegionStep::Up << -1;
        QTest::newRow("the row below from a corner") << 0 << RegionStep::Down << 3;
    }
    void stepsGoToTheNearestRegionThatWay() {
        QFETCH(int, from);
        QFETCH(RegionStep, step);
        QFETCH(int, to);
        const std::optional<int> found = RegionToward(Grid(), from, step);
        // No region has the index -1, so it can stand for "none" in the data column.
        QCOMPARE(found.value_or(-1), to);
    }

    void straightAheadWinsOverNearerToTheSide() {
        std::vector<PictureRegion> regions(3);
        regions[0].Anchor = {0, 0};
        regions[1].Anchor = {10, 9}; // nearer, but far to the side
        regions[2].Anchor = {25, 0}; // straight ahead
        // To the right, region 1 is 10 ahead and 9 aside, region 2 is 25 ahead and 0 aside. By
        // plain distance region 1 would win, about 13 against 25, so the sideways offset has to
        // weigh more.
        QCOMPARE(RegionToward(regions, 0, RegionStep::Right), std::optional<int>(2));
        // Downwards region 2 is no candidate, being level with the start, so region 1 is taken
        // although it lies 10 aside.
        QCOMPARE(RegionToward(regions, 0, RegionStep::Down), std::optional<int>(1));
    }

    void startAndReadingOrder() {
        const std::vector<PictureRegion> grid = Grid();
        // The point is one pixel off the anchor of region 4 at (30, 30) both ways.
        QCOMPARE(RegionNearest(grid, {31, 29}), std::optional<int>(4));
        QCOMPARE(RegionNearest({}, {0, 0}), std::nullopt);
        std::vector<PictureRegion> shuffled{grid[8], grid[0], grid[4], grid[2], grid[6]};
        // The result holds positions in the shuffled list, not grid numbers. Top row: grid 0 and
        // 2, at positions 1 and 3; middle: grid 4, at 2; bottom: grid 6 and 8, at 4 and 0.
        QCOMPARE(RegionsInReadingOrder(shuffled), (std::vector<int>{1, 3, 2, 4, 0}));
    }

    // The band holds exactly the region's pixels that have a pixel of something else within
    // thickness in any direction, as Qt's own region rectangles.
    void markBandFollowsTheOutline_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("thickness");
        for (quint32 seed : {3u, 4u})
            for (int thickness : {1, 2, 6})
                QTest::addRow("picture %u, %d pixels", seed, thickness) << seed << thickness;
    }
    void markBandFollowsTheOutline() {
        QFETCH(quint32, seed);
        QFETCH(int, thickness);
        const QImage image = RandomPicture(70, 50, seed);
        const RegionMap map = RegionMap::Find(image, Whole(image));
        // Without a region the loop below would check nothing and the test would pass for no
        // reason.
        QVERIFY(map.Count() > 0);
        for (int region = 0; region < map.Count(); ++region) {
            const std::vector<QRect> band = MarkBand(map, region, thickness);
            QRegion shape;
            // setRects takes the rectangles as they are and expects them sorted by row, then
            // column, without overlaps, so the band has to come in that order.
            shape.setRects(band.data(), int(band.size()));
            // Starts as the summed area of the rectangles and loses one for each edge pixel found
            // below. A rectangle overlapping another or reaching outside the image leaves a
            // remainder above 0.
            qint64 covered = 0;
            for (const QRect& r : band)
                covered += qint64(r.width()) * r.height();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    // Looks at the whole square around the pixel, corners included. Positions
                    // outside the image are asked for too and must have no region, so the image
                    // border counts as an edge: with thickness 2, a region's pixels in columns 0
                    // and 1 are in the band.
                    bool edge = false;
                    if (map.RegionAt({x, y}) == region)
                        for (int dy = -thickness; dy <= thickness && !edge; ++dy)
                            for (int dx = -thickness; dx <= thickness && !edge; ++dx)
                                edge = map.RegionAt({x + dx, y + dy}) != region;
                    QVERIFY2(shape.contains(QPoint(x, y)) == edge,
                             qPrintable(QString("region %1 at %2,%3").arg(region).arg(x).arg(y)));
                    covered -= edge;
                }
            QCOMPARE(covered, 0); // no pixel twice
        }
    }
};

// Images and regions are handled in memory only, so no application object is needed.
QTEST_APPLESS_MAIN(TestRegionMap)
#include "test_region_map.moc"
