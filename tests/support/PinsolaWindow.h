#pragma once

#include "support/TestPictures.h"
#include "ui/MainForm.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>

class ImageView;

// Drives the colouring program's window as a user would: starts it on a program folder, finds
// its controls by their designer names, clicks the picture and picks palette colours.

// The window shown and exposed, or null when it did not show.
std::unique_ptr<TMainForm> StartPinsola(const QString& programDir,
                                        const QStringList& arguments = {},
                                        QSize screen = {1024, 768});
// Makes the window the active one, so that it gets the keys a test types; false when it did not.
bool Activate(TMainForm& form);
// Writes the settings file into the program folder; fails the test when it cannot.
void WriteSettingsFile(const QString& programDir, const QByteArray& text);
// The window started with this settings file and made the active one; null when it did not show.
std::unique_ptr<TMainForm> StartActive(const QString& programDir, const QByteArray& settings,
                                       const QStringList& arguments = {});

template <class Control = QWidget> Control* Child(const QWidget& window, const char* name) {
    return window.findChild<Control*>(QString::fromLatin1(name));
}

void ClickPicture(TMainForm& form, QPoint at);
// The middle of the cell at column, row of the grid shown as the form's template.
QPoint CellCentre(const TMainForm& form, const GridShape& grid, int column, int row);
// The picture's view, Image1.
ImageView* View(const TMainForm& form);
// Clicks the middle of the swatch of palette entry as the panel lays it out now.
void PickColor(TMainForm& form, int entry);
