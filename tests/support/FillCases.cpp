/*
 * Draws the fill's test images pixel by pixel and pairs each with a click inside its white area.
 * MakeFillCase picks the drawing function; each one paints on a Canvas, which raises small sizes
 * to 3, and ends by taking the image out of it. Positions are therefore worked out from the
 * canvas's size, not from the arguments.
 */
#include "support/FillCases.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// A black or white image; Open whitens single pixels, Paint whole runs.
class Canvas {
public:
    Canvas(int width, int height, uchar level)
        : image_(std::max(width, 3), std::max(height, 3), QImage::Format_RGB888) {
        // Row by row, because QImage may pad the end of each scan line.
        for (int y = 0; y < image_.height(); ++y)
            std::memset(image_.scanLine(y), level, qsizetype(image_.width()) * 3);
    }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void Paint(int x, int y, int count, uchar level) {
        // Equal bytes in all three channels give black or white. There is no bounds check: x +
        // count must stay within the row.
        std::memset(image_.scanLine(y) + qsizetype(x) * 3, level, qsizetype(count) * 3);
    }
    void Open(int x, int y) { Paint(x, y, 1, 0xFF); }
    // Moves the image out, so the canvas must not be used afterwards.
    FillInput Take(QPoint click) { return {std::move(image_), click}; }

private:
    QImage image_;
};

FillInput OpenArea(int width, int height) {
    Canvas canvas(width, height, 0xFF);
    return canvas.Take({canvas.Width() / 2, canvas.Height() / 2});
}

// Legs of the corridor: right, down, left, up, each one 2 pixels shorter than the last leg of
// the same direction, so neighbouring legs keep a 1-pixel wall between them.
FillInput Spiral(int width, int height) {
    Canvas canvas(width, height, 0);
    const int dx[] = {1, 0, -1, 0};
    const int dy[] = {0, 1, 0, -1};
    // The distance from pixel 1 to the last pixel inside the border. At 7 x 7 both are 4, and the
    // legs run 4 right, 4 down, 4 left, 2 up and 2 right, ending at (3, 3).
    int across = canvas.Width() - 3;
    int down = canvas.Height() - 3;
    int x = 1, y = 1;
    canvas.Open(x, y);
    for (int leg = 0;; ++leg) {
        const bool horizontal = leg % 2 == 0;
        const int length = horizontal ? across : down;
        if (length <= 0)
            break;
        for (int i = 0; i < length; ++i) {
            x += dx[leg % 4];
            y += dy[leg % 4];
            canvas.Open(x, y);
        }
        // The first leg does not shorten across: leg 2 still runs the full width back to x = 1,
        // while leg 3 must stop below the first row.
        if (!horizontal)
            down -= 2;
        else if (leg > 0)
            across -= 2;
    }
    return canvas.Take({1, 1});
}

// Depth-first carving from the top-left cell; cells sit at odd coordinates.
FillInput Maze(int width, int height) {
    Canvas canvas(width, height, 0);
    // Cell c lies at pixel 2c + 1. An even size leaves a second wall line at the far edge: width 8
    // gives 3 cells, at 1, 3 and 5.
    const int columns = (canvas.Width() - 1) / 2;
    const int rows = (canvas.Height() - 1) / 2;
    std::vector<bool> visited(std::size_t(columns) * rows);
    // The way back to the first cell, kept as an explicit stack because it can grow as long as the
    // number of cells.
    std::vector<int> path{0};
    visited[0] = true;
    canvas.Open(1, 1);
    std::mt19937 random(20240608);
    while (!path.empty()) {
        const int cell = path.back();
        const int cx = cell % columns, cy = cell / columns;
        int choices[4];
        int count = 0;
        // The column checks keep a step from wrapping into the neighbouring row.
        if (cx > 0 && !visited[cell - 1])
            choices[count++] = cell - 1;
        if (cx + 1 < columns && !visited[cell + 1])
            choices[count++] = cell + 1;
        if (cy > 0 && !visited[cell - columns])
            choices[count++] = cell - columns;
        if (cy + 1 < rows && !visited[cell + columns])
            choices[count++] = cell + columns;
        // A dead end: step back and try the previous cell's other neighbours.
        if (count == 0) {
            path.pop_back();
            continue;
        }
        // The standard fixes this engine's sequence but not the results of its distributions, so a
        // plain remainder keeps the maze the same everywhere. The order in which choices are
        // listed matters too.
        const int next = choices[random() % std::uint32_t(count)];
        const int nx = next % columns, ny = next / columns;
        visited[next] = true;
        // The wall pixel halfway between the two cells: columns 1 and 2 lie at x = 3 and 5, so x =
        // 4 opens. Each cell is entered once, which leaves a single path between any two.
        canvas.Open(cx + nx + 1, cy + ny + 1);
        canvas.Open(2 * nx + 1, 2 * ny + 1);
        path.push_back(next);
    }
    return canvas.Take({1, 1});
}

FillInput Serpentine(int width, int height) {
    Canvas canvas(width, height, 0);
    const int bottom = canvas.Height() - 2;
    for (int x = 1; x <= canvas.Width() - 2; x += 2) {
        for (int y = 1; y <= bottom; ++y)
            canvas.Open(x, y);
        // x / 2 numbers the columns from 0: x = 1 links at the bottom, x = 3 at the top. The last
        // column has nothing to link to.
        if (x + 2 <= canvas.Width() - 2)
            canvas.Open(x + 1, (x / 2) % 2 == 0 ? bottom : 1);
    }
    return canvas.Take({1, 1});
}

FillInput GridCell(int width, int height) {
    constexpr int Spacing = 32;
    Canvas canvas(width, height, 0xFF);
    for (int y = 0; y < canvas.Height(); ++y) {
        if (y % Spacing == 0)
            canvas.Paint(0, y, canvas.Width(), 0);
        else
            for (int x = 0; x < canvas.Width(); x += Spacing)
                canvas.Paint(x, y, 1, 0);
    }
    // The middle cell, or the top-left one when the image holds no whole cell beyond it.
    const auto cellCentre = [](int size) {
        // Size 100 gives cell 1, which ends before 100, so the click is at 32 + 16 = 48. Size 64
        // also gives cell 1, but 64 is not below 64, so it falls back to 16.
        const int cell = size / 2 / Spacing;
        return (cell * Spacing + Spacing < size ? cell * Spacing : 0) + Spacing / 2;
    };
    return canvas.Take({cellCentre(canvas.Width()), cellCentre(canvas.Height())});
}

} // namespace

FillInput MakeFillCase(FillCase kind, int width, int height) {
    switch (kind) {
    case FillCase::OpenArea:
        return OpenArea(width, height);
    case FillCase::Spiral:
        return Spiral(width, height);
    case FillCase::Maze:
        return Maze(width, height);
    case FillCase::Serpentine:
        return Serpentine(width, height);
    case FillCase::GridCell:
        return GridCell(width, height);
    }
    // Reached only by a value outside the enum; the image is null.
    return {};
}

QString FillCaseName(FillCase kind) {
    switch (kind) {
    case FillCase::OpenArea:
        return QStringLiteral("open");
    case FillCase::Spiral:
        return QStringLiteral("spiral");
    case FillCase::Maze:
        return QStringLiteral("maze");
    case FillCase::Serpentine:
        return QStringLiteral("serpentine");
    case FillCase::GridCell:
        return QStringLiteral("grid-cell");
    }
    return {};
}

std::optional<FillCase> FillCaseNamed(const QString& name) {
    // Searches by FillCaseName, so the two directions cannot disagree. The match is
    // case-sensitive.
    for (const FillCase kind : AllFillCases)
        if (FillCaseName(kind) == name)
            return kind;
    return std::nullopt;
}
