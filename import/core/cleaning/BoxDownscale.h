#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <vector>

// An 8-bit grey page made smaller by a box filter: each result pixel is the average of the page
// pixels it covers, partly covered pixels counting by how much of them it covers. The page comes a
// row at a time, top to bottom, and only the result and two of its rows in the making are held.
class BoxDownscale {
public:
    // A page of pageSize made into one of size, at most as large.
    BoxDownscale(QSize pageSize, QSize size);
    void Add(const uchar* row);
    // Once every row of the page was added.
    QImage Result() const { return result_; }

    // How much of each page pixel along one axis goes into each result pixel, in 1/65536ths of
    // the result pixel's value.
    struct Share {
        int Source;
        std::uint32_t Weight;
    };

private:
    void FinishRow(int row);

    std::vector<std::vector<Share>> across_;
    std::vector<std::vector<Share>> down_;
    std::vector<std::uint32_t> narrow_; // the row being added, averaged across
    // The sums of the result rows in the making, by row number modulo two.
    std::vector<std::uint64_t> sums_;
    QImage result_;
    int added_ = 0;
    int finished_ = 0;
};
