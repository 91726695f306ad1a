/*
 * Carries one run from opening its folders to closing. The work folder has to be set before a
 * picture is shown or saved, because the work copy's path is that folder plus the current
 * picture's file name. Opening the templates then points the same listing away from the work
 * folder.
 */
#include "workfolder/PictureBook.h"

#include "workfolder/FrameFile.h"
#include "workfolder/WorkFolder.h"

#include <QFileInfo>

void PictureBook::OpenWorkFolder(const QString& workDir, bool clear) {
    workDir_ = workDir;
    if (clear)
        ClearWorkFolder(listing_, workDir_);
    listing_.PointAt(workDir_);
}

void PictureBook::OpenTemplates(const QString& templateDir, const QString& userTemplateDir) {
    if (userTemplateDir.isEmpty())
        listing_.PointAt(templateDir);
    else
        listing_.PointAt(templateDir, userTemplateDir);
    // An empty listing leaves the current file empty, and SaveWork then does nothing.
    listing_.Select(0);
    currentFile_ = listing_.SelectedPath();
}

void PictureBook::OpenSingle(const QString& picture) {
    currentFile_ = picture;
}

bool PictureBook::ShowCurrent(int width, int height) {
    const QString workCopy = workDir_ + WorkFileName(currentFile_);
    // A frame still staged must move in before it is read below, or the copy would appear with the
    // earlier rectangle.
    FinishInterruptedSave(workCopy);
    if (!QFileInfo(workCopy).isFile())
        return area_.LoadTemplate(currentFile_, width, height);
    return area_.LoadWorkCopy(workCopy, ReadFrameFile(FrameFilePath(workCopy)), width, height);
}

void PictureBook::SaveWork() const {
    if (currentFile_.isEmpty())
        return;
    SaveWorkCopy(area_.Canvas().Image(), area_.PictureRect(),
                 workDir_ + WorkFileName(currentFile_));
}

int PictureBook::NeighbourEntry(Direction direction) const {
    const int selected = listing_.SelectedIndex();
    const int count = listing_.Count();
    if (direction == Direction::Next)
        return count - 1 > selected ? selected + 1 : 0;
    return selected != 0 ? selected - 1 : count - 1;
}

QString PictureBook::Neighbour(Direction direction) const {
    // Selecting in a copy leaves the real selection alone.
    FileListing moved = listing_;
    moved.Select(NeighbourEntry(direction));
    return moved.SelectedPath();
}

bool PictureBook::Move(Direction direction, int width, int height) {
    // Saving comes first because it takes the file name from currentFile_; if it throws, selection
    // and current picture are unchanged.
    SaveWork();
    listing_.Select(NeighbourEntry(direction));
    currentFile_ = listing_.SelectedPath();
    const TColor color = area_.Canvas().BrushColor();
    const bool shown = ShowCurrent(width, height);
    area_.Canvas().SetBrushColor(color);
    return shown;
}

void PictureBook::Close(bool clearWork) {
    if (clearWork)
        ClearWorkFolder(listing_, workDir_);
    else
        SaveWork();
    // Follows the save, which may itself leave spares; clearing misses them, as they are not
    // listed.
    DropSpare(workDir_);
}
