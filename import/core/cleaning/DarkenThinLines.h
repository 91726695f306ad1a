#pragma once

#include <QtGlobal>

#include <vector>

// Spreads the ink of an 8-bit grey page over a width x width square (each pixel takes the
// darkest level around it), so that a line one pixel wide becomes width pixels wide. Before a
// page is scaled down by 1/width, this keeps its thinnest lines a whole pixel wide.
//
// The page goes through a row at a time, top to bottom, and only width rows are held: Push()
// takes the next row and gives back the next finished row once enough rows below it are known,
// else nullptr; Finish() gives back the rows still held. Past the edges counts as paper.
class DarkenThinLines {
public:
    DarkenThinLines(int columns, int width);
    const uchar* Push(const uchar* row);
    // The rows still held, one per call; nullptr when none is left.
    const uchar* Finish();

private:
    const uchar* Darkest();

    int columns_;
    int width_;
    int ahead_; // rows below a finished row that it depends on
    int pushed_ = 0;
    int flushed_ = 0;
    std::vector<uchar> rows_; // the last width rows, each darkened along itself, in a ring
    std::vector<uchar> result_;
    std::vector<uchar> padded_; // a row with paper beyond both ends
};
