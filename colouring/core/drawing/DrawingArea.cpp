#include "drawing/DrawingArea.h"

#include "bitmap/BitmapFile.h"
#include "drawing/FitPictureRect.h"

#include <algorithm>
#include <utility>

namespace {

// The picture read is drawn into the area and then let go.
struct ReleaseAfterDrawing {
    std::optional<QImage>& Picture;
    ~ReleaseAfterDrawing() { Picture.reset(); }
};

} // namespace

bool DrawingArea::ReadPicture(const QString& path, LinkRule links, int areaWidth, int areaHeight) {
    // A load, even a failed one, means another picture: the old steps no longer apply.
    if (history_)
        history_->Clear();
    // Memory is kept for the next picture when the pictures are about the area's size, as work
    // copies are: a small template's would stay resident beside the area, saving next to nothing.
    plainReader_.KeepFrom(qint64(areaWidth) * areaHeight * 3 / 2);
    loadedPicture_ = ReadBitmapFile(path, plainReader_, links);
    return loadedPicture_.has_value();
}

bool DrawingArea::LoadTemplate(const QString& path, int areaWidth, int areaHeight) {
    if (!ReadPicture(path, LinkRule::Follow, areaWidth, areaHeight))
        return false;
    const ReleaseAfterDrawing release{loadedPicture_};
    canvas_.SetSize(areaWidth, areaHeight);
    DrawTemplate();
    return true;
}

bool DrawingArea::LoadWorkCopy(const QString& path, const std::optional<TRect>& frame,
                               int areaWidth, int areaHeight) {
    if (!ReadPicture(path, LinkRule::Refuse, areaWidth, areaHeight))
        return false;
    const ReleaseAfterDrawing release{loadedPicture_};
    if (loadedPicture_->format() == QImage::Format_BGR888 &&
        loadedPicture_->size() == QSize(areaWidth, areaHeight)) {
        // A work copy of the area's size, as saves leave it, becomes the area itself, and the
        // memory it replaces takes the next picture read.
        plainReader_.Recycle(canvas_.Adopt(*std::exchange(loadedPicture_, std::nullopt)));
        pictureRect_ = {0, 0, areaWidth, areaHeight};
        canvas_.SetBrushColor(BackgroundColor);
    } else {
        canvas_.SetSize(areaWidth, areaHeight);
        DrawWorkCopy();
    }
    if (frame)
        pictureRect_ = *frame;
    return true;
}

void DrawingArea::DrawTemplate() {
    const TRect area{0, 0, canvas_.Width(), canvas_.Height()};
    const auto fitted =
        FitPictureRect(loadedPicture_->width(), loadedPicture_->height(), area.Right, area.Bottom);
    if (!fitted)
        return;
    pictureRect_ = *fitted;
    canvas_.SetBrushColor(BackgroundColor);
    FillAround(pictureRect_);
    canvas_.StretchDraw(pictureRect_, *loadedPicture_);
    canvas_.FrameRect(pictureRect_, Black);
}

void DrawingArea::DrawWorkCopy() {
    const TRect area{0, 0, canvas_.Width(), canvas_.Height()};
    pictureRect_ = area;
    canvas_.SetBrushColor(BackgroundColor);
    FillAround({0, 0, std::min(loadedPicture_->width(), area.Right),
                std::min(loadedPicture_->height(), area.Bottom)});
    canvas_.Draw(0, 0, *loadedPicture_);
}

// The picture covers its whole rectangle: only the margins around it need the blue.
void DrawingArea::FillAround(const TRect& p) {
    const int right = canvas_.Width(), bottom = canvas_.Height();
    canvas_.FillRect({0, 0, right, p.Top}, BackgroundColor);
    canvas_.FillRect({0, p.Bottom, right, bottom}, BackgroundColor);
    canvas_.FillRect({0, p.Top, p.Left, p.Bottom}, BackgroundColor);
    canvas_.FillRect({p.Right, p.Top, right, p.Bottom}, BackgroundColor);
}

QRect DrawingArea::Click(int x, int y) {
    if (!pictureRect_.Contains(x, y))
        return {};
    if (!IsFillable(canvas_.PixelColor(x, y)))
        return {};
    if (!history_)
        return canvas_.FloodFill(x, y);
    const TColor oldColor = canvas_.PixelColor(x, y);
    FilledPixels filled = canvas_.FloodFillRecorded(x, y);
    const QRect changed = filled.Rect;
    history_->Record(std::move(filled), oldColor, canvas_.BrushColor());
    return changed;
}

void DrawingArea::KeepHistory(int maxSteps) {
    history_.emplace(maxSteps);
}

QRect DrawingArea::Undo() {
    return history_ ? history_->Undo(canvas_.MutableImage()) : QRect();
}

QRect DrawingArea::Redo() {
    return history_ ? history_->Redo(canvas_.MutableImage()) : QRect();
}
