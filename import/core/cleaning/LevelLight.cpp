#include "cleaning/LevelLight.h"

#include "cleaning/HardShadows.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The page is cut into blocks; each block's paper is the median of its levels, since lines
// cover only a small part of most blocks. A grey opening and closing over a few blocks
// take out glare and fill what dense ink darkens, blocks far darker than any lit paper take their
// neighbours' paper instead, and a smoothing leaves a light field that is interpolated between
// block centres.
//
// That field changes slowly. Where the light steps sharply from one block to the next (the hard
// edge of a phone's shadow), it would leave a dark blot and a line along the edge; the light of
// such a page is found pixel by pixel instead (HardShadows.h). A block's light is the level its
// brightest tenth reaches, the paper between lines however dense, so that ink makes no step.

namespace {

// About this many blocks across the page's short side.
constexpr int BlocksAcross = 32;
constexpr int MinimumBlock = 8;
// The share of a block's pixels at or above its paper level: the median, which neither ink nor
// a strip of something brighter beside the page moves while they cover less than half a block.
constexpr double PaperShare = 0.5;
// The share of a block's pixels at or above its light: the paper between lines however dense.
constexpr double LitShare = 0.1;
// The opening takes out bright areas, the closing fills ink areas, up to 2 x radius + 1 blocks
// across.
constexpr int OpeningRadius = 1;
constexpr int ClosingRadius = 2;
// Light falling off across the page and a shadow dim the paper to no less than this share of its
// brightest; darker blocks are the picture's own dark areas.
constexpr double DarkestLitPaper = 0.2;
// Paper this bright everywhere needs no levelling.
constexpr int EvenPaper = 250;
// Next to a block whose paper is less than this share of its own, the light has a hard edge.
constexpr float HardStep = 0.8f;

struct Grid {
    int Columns = 0;
    int Rows = 0;
    std::vector<float> Values;
    float& At(int column, int row) { return Values[std::size_t(row) * Columns + column]; }
};

// The brightest level that at least `share` of the histogram's count reaches.
int BrightPercentile(const std::uint32_t* histogram, std::uint32_t count, double share) {
    const auto wanted = std::uint32_t(std::ceil(count * share));
    std::uint32_t seen = 0;
    for (int level = 255; level > 0; --level) {
        seen += histogram[level];
        if (seen >= wanted)
            return level;
    }
    return 0;
}

// Each block's paper, and in `brightest` the level its brightest tenth reaches: the paper
// between the lines of a block dense with ink, the light on it.
Grid BlockPaper(const QImage& grey, int block, GreyHistogram& whole, Grid& brightest) {
    Grid grid;
    grid.Columns = (grey.width() + block - 1) / block;
    grid.Rows = (grey.height() + block - 1) / block;
    grid.Values.resize(std::size_t(grid.Columns) * grid.Rows);
    brightest = grid;
    std::vector<std::uint32_t> histograms(std::size_t(grid.Columns) * 256);
    const int width = grey.width();
    for (int row = 0; row < grid.Rows; ++row) {
        std::fill(histograms.begin(), histograms.end(), 0);
        const int top = row * block, bottom = std::min(grey.height(), top + block);
        for (int y = top; y < bottom; ++y) {
            const uchar* line = grey.constScanLine(y);
            for (int column = 0; column < grid.Columns; ++column) {
                std::uint32_t* histogram = histograms.data() + std::size_t(column) * 256;
                const int end = std::min(width, (column + 1) * block);
                // White is counted apart: one count after another of the same level would each
                // wait for the one before.
                std::uint32_t white = 0;
                for (int x = column * block; x < end; ++x) {
                    if (line[x] == 255)
                        ++white;
                    else
                        ++histogram[line[x]];
                }
                histogram[255] += white;
            }
        }
        for (int column = 0; column < grid.Columns; ++column) {
            const std::uint32_t* histogram = histograms.data() + std::size_t(column) * 256;
            const int columns = std::min(width, (column + 1) * block) - column * block;
            for (int level = 0; level < 256; ++level)
                whole[std::size_t(level)] += histogram[level];
            const auto count = std::uint32_t(columns * (bottom - top));
            grid.At(column, row) = float(BrightPercentile(histogram, count, PaperShare));
            brightest.At(column, row) = float(BrightPercentile(histogram, count, LitShare));
        }
    }
    return grid;
}

// Each value becomes the largest (or smallest) within radius along rows, then along columns.
void Extreme(Grid& grid, int radius, bool largest) {
    const auto pick = [largest](float a, float b) {
        return largest ? std::max(a, b) : std::min(a, b);
    };
    Grid out = grid;
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column) {
            float value = grid.At(column, row);
            for (int c = std::max(0, column - radius);
                 c <= std::min(grid.Columns - 1, column + radius); ++c)
                value = pick(value, grid.At(c, row));
            out.At(column, row) = value;
        }
    grid = out;
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column) {
            float value = out.At(column, row);
            for (int r = std::max(0, row - radius); r <= std::min(grid.Rows - 1, row + radius); ++r)
                value = pick(value, out.At(column, r));
            grid.At(column, row) = value;
        }
}

// Blocks darker than lit paper take the average of their known neighbours, spreading inwards
// from the lit blocks. Returns the share of blocks that were filled.
double FillDarkBlocks(Grid& grid, float darkest) {
    std::vector<char> known(grid.Values.size());
    std::size_t dark = 0;
    for (std::size_t i = 0; i < grid.Values.size(); ++i) {
        known[i] = grid.Values[i] >= darkest;
        dark += known[i] ? 0 : 1;
    }
    // The opening can take out the only lit blocks, narrow as glare: then there is nothing to
    // spread, and the estimate stays as the opening and closing left it.
    if (dark == grid.Values.size())
        return 1;
    for (std::size_t left = dark; left > 0;) {
        std::vector<char> next = known;
        for (int row = 0; row < grid.Rows; ++row)
            for (int column = 0; column < grid.Columns; ++column) {
                const std::size_t i = std::size_t(row) * grid.Columns + column;
                if (known[i])
                    continue;
                float sum = 0;
                int count = 0;
                for (int r = std::max(0, row - 1); r <= std::min(grid.Rows - 1, row + 1); ++r)
                    for (int c = std::max(0, column - 1);
                         c <= std::min(grid.Columns - 1, column + 1); ++c)
                        if (known[std::size_t(r) * grid.Columns + c]) {
                            sum += grid.At(c, r);
                            ++count;
                        }
                if (count > 0) {
                    grid.Values[i] = sum / float(count);
                    next[i] = 1;
                    --left;
                }
            }
        known.swap(next);
    }
    return double(dark) / double(grid.Values.size());
}

// Whether some block's light is far darker than its neighbour's, both lit: the edge of a shadow
// runs between them.
bool HasHardStep(const Grid& grid, float darkest) {
    for (int row = 0; row < grid.Rows; ++row)
        for (int column = 0; column < grid.Columns; ++column) {
            const float here = grid.Values[std::size_t(row) * grid.Columns + column];
            const auto steps = [&](int c, int r) {
                const float there = grid.Values[std::size_t(r) * grid.Columns + c];
                return std::min(here, there) >= darkest &&
                       std::min(here, there) < HardStep * std::max(here, there);
            };
            if ((column + 1 < grid.Columns && steps(column + 1, row)) ||
                (row + 1 < grid.Rows && steps(column, row + 1)))
                return true;
        }
    return false;
}

// Two passes of a 3 x 3 average, the page's edge repeated outwards.
void Smooth(Grid& grid) {
    for (int pass = 0; pass < 2; ++pass) {
        Grid out = grid;
        for (int row = 0; row < grid.Rows; ++row)
            for (int column = 0; column < grid.Columns; ++column) {
                float sum = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        sum += grid.At(std::clamp(column + dc, 0, grid.Columns - 1),
                                       std::clamp(row + dr, 0, grid.Rows - 1));
                out.At(column, row) = sum / 9;
            }
        grid = out;
    }
}

// Where between block centres position (in pixels) lies: the two blocks and the weight of the
// second.
struct Between {
    int First;
    int Second;
    float Weight;
};

Between BetweenCentres(int position, int block, int count) {
    const float at = (float(position) + 0.5f) / float(block) - 0.5f;
    const int first = std::clamp(int(std::floor(at)), 0, count - 1);
    const int second = std::min(first + 1, count - 1);
    return {first, second, std::clamp(at - float(first), 0.f, 1.f)};
}

// The gain of each pixel of a row, interpolated between the block centres.
class RowGains {
public:
    RowGains(const QImage& grey, Grid& gain, int block)
        : gain_(gain), block_(block), across_(std::size_t(grey.width())),
          rowGain_(std::size_t(gain.Columns)), pixelGain_(std::size_t(grey.width())) {
        for (int x = 0; x < grey.width(); ++x)
            across_[std::size_t(x)] = BetweenCentres(x, block, gain.Columns);
    }
    const std::vector<float>& Of(int y) {
        const Between down = BetweenCentres(y, block_, gain_.Rows);
        for (int c = 0; c < gain_.Columns; ++c)
            rowGain_[std::size_t(c)] = gain_.At(c, down.First) * (1 - down.Weight) +
                                       gain_.At(c, down.Second) * down.Weight;
        for (std::size_t x = 0; x < across_.size(); ++x) {
            const Between& b = across_[x];
            pixelGain_[x] = rowGain_[std::size_t(b.First)] * (1 - b.Weight) +
                            rowGain_[std::size_t(b.Second)] * b.Weight;
        }
        return pixelGain_;
    }

private:
    Grid& gain_;
    int block_;
    std::vector<Between> across_;
    std::vector<float> rowGain_;
    std::vector<float> pixelGain_;
};

// Divides each pixel by the light field: paper becomes white.
void DivideOut(QImage& grey, Grid& gain, int block) {
    RowGains gains(grey, gain, block);
    for (int y = 0; y < grey.height(); ++y) {
        const std::vector<float>& pixelGain = gains.Of(y);
        uchar* line = grey.scanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            line[x] = uchar(std::min(255.f, float(line[x]) * pixelGain[std::size_t(x)] + 0.5f));
    }
}

} // namespace

PageLight LevelLight(QImage& grey) {
    PageLight light;
    if (grey.isNull())
        return light;
    const int block = std::max(MinimumBlock, std::min(grey.width(), grey.height()) / BlocksAcross);
    Grid lit;
    Grid paper = BlockPaper(grey, block, light.Before, lit);
    const float brightest = *std::max_element(paper.Values.begin(), paper.Values.end());
    if (brightest < 1)
        return light;
    // An opening first takes out bright specks narrower than a few blocks (a glare, a strip of
    // table or of the page's edge beyond the paper), which would make the paper beside them look
    // dark; then the closing fills what ink darkens.
    Extreme(paper, OpeningRadius, false);
    Extreme(paper, OpeningRadius, true);
    // A shadow's hard edge shows as a step in the light between two blocks, narrow glare taken
    // out; lines and areas of ink make none, since paper shows between them.
    Extreme(lit, OpeningRadius, false);
    Extreme(lit, OpeningRadius, true);
    const bool hardEdges = HasHardStep(lit, brightest * float(DarkestLitPaper));
    Extreme(paper, ClosingRadius, true);
    Extreme(paper, ClosingRadius, false);
    light.DarkShare = FillDarkBlocks(paper, brightest * float(DarkestLitPaper));
    Smooth(paper);
    if (*std::min_element(paper.Values.begin(), paper.Values.end()) >= EvenPaper)
        return light;
    // The gain of each block: the factor that makes its paper white. Never below 1.
    for (float& value : paper.Values)
        value = 255 / std::max(1.f, value);
    if (hardEdges) {
        RowGains gains(grey, paper, block);
        std::vector<float> light;
        DivideOutFollowingEdges(grey, block, [&](int row) -> const std::vector<float>& {
            const std::vector<float>& gain = gains.Of(row);
            light.resize(gain.size());
            for (std::size_t x = 0; x < gain.size(); ++x)
                light[x] = 255 / gain[x];
            return light;
        });
    } else
        DivideOut(grey, paper, block);
    light.Levelled = true;
    return light;
}
