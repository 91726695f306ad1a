#pragma once

#include <QImage>
#include <QString>

enum class WriteResult { Written, AlreadyExists };

// Writes the image as a 24-bit Windows bitmap at folder/name, creating the folder when missing.
// The bytes go to a hidden file beside the final name first and reach the disk before that file
// is moved in, so an interrupted run leaves no half-written template. An existing file is
// replaced only with replace set. Throws ImportError when the file cannot be written.
WriteResult WriteTemplateFile(const QImage& image, const QString& folder, const QString& name,
                              bool replace);
