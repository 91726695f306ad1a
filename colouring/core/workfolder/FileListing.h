#pragma once

#include <QString>
#include <QStringList>

// A sorted listing of one folder's picture and frame files, with one selectable entry.
class FileListing {
public:
    // Reads the folder afresh (its path ends in "/"): files matching "*.bmp" or "*.~rt", letter
    // case ignored, hidden ones left out, ascending by name ignoring case. Throws PinsolaError
    // when the folder cannot be listed.
    void PointAt(const QString& folder);

    int Count() const { return int(names_.size()); }
    // Selecting outside the listing leaves no entry selected.
    void Select(int index);
    int SelectedIndex() const { return selected_; }
    // Empty when no entry is selected.
    QString SelectedPath() const;

private:
    QString folder_;
    QStringList names_;
    int selected_ = -1;
};
