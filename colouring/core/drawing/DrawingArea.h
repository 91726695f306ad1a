#pragma once

#include "bitmap/PlainBitmapReader.h"
#include "drawing/AreaBitmap.h"
#include "history/FillHistory.h"
#include "types/TRect.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// The drawing area's content and rules, without the widget: loading a template (fitted, centred,
// framed) or a work copy (1:1 with its stored frame), and the colouring click.
class DrawingArea {
public:
    AreaBitmap& Canvas() { return canvas_; }
    const AreaBitmap& Canvas() const { return canvas_; }
    const TRect& PictureRect() const { return pictureRect_; }

    // Reads the bitmap at path and draws it into an area of the given size. False, with nothing
    // changed, when the file cannot be read.
    bool LoadPicture(const QString& path, bool isTemplate, int areaWidth, int areaHeight);
    // Fills the clicked area with the brush unless the click lies outside the picture or on an
    // outline; returns the changed rectangle.
    QRect Click(int x, int y);

    // From now on the clicks keep a history of up to maxSteps fills for Undo and Redo. A
    // picture drawn into the area starts a new history.
    void KeepHistory(int maxSteps);
    const FillHistory* History() const { return history_ ? &*history_ : nullptr; }
    // Take back the latest fill, or put back the one taken back last; return the changed
    // rectangle, empty when there is nothing to do or no history is kept.
    QRect Undo();
    QRect Redo();

private:
    void DrawPicture(bool isTemplate);
    // Paints the area around rect with the background colour.
    void FillAround(const TRect& rect);

    AreaBitmap canvas_;
    PlainBitmapReader plainReader_;
    TRect pictureRect_;
    std::optional<QImage> loadedPicture_;
    std::optional<FillHistory> history_;
};
