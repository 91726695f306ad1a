#pragma once

#include "drawing/DrawingArea.h"
#include "workfolder/FileListing.h"

#include <QString>

// The pictures of one run and the one being coloured, without the window: the listing, the
// current picture in its drawing area, its work copy in the work folder, and the moves from
// picture to picture. The main window and the timing tool both go through it.
class PictureBook {
public:
    enum class Direction { Previous, Next };

    DrawingArea& Area() { return area_; }
    const DrawingArea& Area() const { return area_; }
    const FileListing& Listing() const { return listing_; }
    const QString& WorkDir() const { return workDir_; }
    const QString& CurrentFile() const { return currentFile_; }

    // Points at the work folder (its path ends in "/"), emptied first when clear is set. Throws
    // PinsolaError when the folder cannot be listed.
    void OpenWorkFolder(const QString& workDir, bool clear);
    // Lists the templates folder, merged with the user's own folder when one is given, and makes
    // the first picture the current one. Throws like FileListing::PointAt.
    void OpenTemplates(const QString& templateDir, const QString& userTemplateDir = {});
    // Makes picture the current one without listing any other.
    void OpenSingle(const QString& picture);

    // Draws the current picture's work copy when one exists, else the picture as a template,
    // into an area of the given size. False, leaving the area as it was, when the file cannot
    // be read.
    bool ShowCurrent(int width, int height);
    // Saves the drawing area as the current picture's work copy, with its frame file; nothing
    // when there is no current picture. Throws PinsolaError when the copy cannot be written.
    void SaveWork() const;
    // The picture a move in direction shows: the neighbour in the listing, wrapping around.
    QString Neighbour(Direction direction) const;
    // Saves the work, makes the neighbour the current picture and shows it; the current colour
    // stays. Returns what ShowCurrent returned.
    bool Move(Direction direction, int width, int height);
    // The same for the listing's entry index, as the picture chooser picks it.
    bool MoveToEntry(int index, int width, int height);
    // Ends the run: empties the work folder when clearWork is set, else saves the work.
    void Close(bool clearWork);

private:
    int NeighbourEntry(Direction direction) const;

    QString workDir_;
    QString currentFile_;
    FileListing listing_;
    DrawingArea area_;
};
