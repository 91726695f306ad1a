#pragma once

#include <QString>
#include <QStringList>

// A sorted listing of one folder's picture and frame files, or of two folders merged, with one
// selectable entry.
class FileListing {
public:
    // Reads the folder afresh (its path ends in "/"): files matching "*.bmp" or "*.~rt", letter
    // case ignored, hidden ones left out, ascending by name ignoring case. Throws PinsolaError
    // when the folder cannot be listed.
    void PointAt(const QString& folder);
    // Lists folder and overlay as one, the overlay's file counting where both hold a name. A
    // missing overlay adds nothing; a missing folder fails as above.
    void PointAt(const QString& folder, const QString& overlay);

    int Count() const { return int(paths_.size()); }
    const QStringList& Paths() const { return paths_; }
    // Selecting outside the listing leaves no entry selected.
    void Select(int index);
    int SelectedIndex() const { return selected_; }
    // Empty when no entry is selected.
    QString SelectedPath() const;

private:
    QStringList paths_;
    int selected_ = -1;
};
