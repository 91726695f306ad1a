#pragma once

#include <QString>

// Sees the names in folder onto the disk: a file moved into a folder keeps its new name after a
// power cut only once the folder itself is synced. A folder that cannot be synced is left as it
// is; the moves stand, and some file systems sync no folders.
void SyncFolder(const QString& folder);
