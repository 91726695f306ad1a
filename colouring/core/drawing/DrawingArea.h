#pragma once

#include "bitmap/PlainBitmapReader.h"
#include "drawing/AreaBitmap.h"
#include "durablefiles/OpenForReading.h"
#include "history/FillHistory.h"
#include "types/TRect.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

// The drawing area's content and rules, without the widget: loading a template (fitted, centred,
// framed) or a work copy (1:1 with the frame stored beside it), and the colouring click.
class DrawingArea {
public:
    AreaBitmap& Canvas() { return canvas_; }
    const AreaBitmap& Canvas() const { return canvas_; }
    const TRect& PictureRect() const { return pictureRect_; }

    // Each reads the bitmap at path and draws it into an area of the given size. False, with
    // nothing changed but the history, when the file cannot be read.
    // A template is fitted into the area, centred and framed.
    bool LoadTemplate(const QString& path, int areaWidth, int areaHeight);
    // A work copy is drawn one to one; its picture rectangle is the frame read beside it, else
    // the whole area.
    bool LoadWorkCopy(const QString& path, const std::optional<TRect>& frame, int areaWidth,
                      int areaHeight);
    // Fills the clicked area with the brush unless the click lies outside the picture or on an
    // outline; returns the changed rectangle.
    QRect Click(int x, int y);

    // From now on the clicks keep a history of up to maxSteps fills for Undo and Redo. A
    // picture drawn into the area starts a new history.
    void KeepHistory(int maxSteps);
    // Take back the latest fill, or put back the one taken back last; return the changed
    // rectangle, empty when there is nothing to do or no history is kept.
    QRect Undo();
    QRect Redo();

private:
    // Reads the picture for an area of the given size into loadedPicture_, after a new picture's
    // history starts.
    bool ReadPicture(const QString& path, LinkRule links, int areaWidth, int areaHeight);
    void DrawTemplate();
    void DrawWorkCopy();
    // Paints the area around rect with the background colour.
    void FillAround(const TRect& rect);

    AreaBitmap canvas_;
    PlainBitmapReader plainReader_;
    TRect pictureRect_;
    std::optional<QImage> loadedPicture_;
    std::optional<FillHistory> history_;
};
