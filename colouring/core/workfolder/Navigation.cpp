/*
 * Saves and shows a picture by way of its work copy, and steps an index round a listing.
 */
#include "Navigation.h"

#include "DrawingArea.h"
#include "WorkFolder.h"

#include <QFileInfo>

void SaveWork(const DrawingArea& area, const QString& workDir, const QString& picture) {
    if (picture.isEmpty())
        return;
    SaveWorkCopy(area.Canvas().Image(), area.PictureRect(), workDir + WorkFileName(picture));
}

bool ShowPicture(DrawingArea& area, const QString& workDir, const QString& picture, int width,
                 int height) {
    QString path = workDir + WorkFileName(picture);
    // Comes before the copy is looked for and loaded, so that it is met with its own frame.
    FinishInterruptedSave(path);
    bool isTemplate = false;
    if (!QFileInfo(path).isFile()) {
        path = picture;
        isTemplate = true;
    }
    return area.LoadPicture(path, isTemplate, width, height);
}

int NextEntry(int selected, int count) {
    // Of 5 entries, 3 leads to 4 and 4 to 0; no selection, -1, also leads to 0.
    return count - 1 > selected ? selected + 1 : 0;
}

int PreviousEntry(int selected, int count) {
    return selected != 0 ? selected - 1 : count - 1;
}
