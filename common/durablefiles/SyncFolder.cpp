/*
 * Opens a folder just to fsync it, and reports the step only when the sync succeeded; a failure
 * ends silently.
 */
#include "durablefiles/SyncFolder.h"

#include "durablefiles/DurableSteps.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

void SyncFolder(const QString& folder) {
    const int fd = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    const bool synced = fsync(fd) == 0;
    close(fd);
    if (synced)
        ReportDurableStep(DurableStep::FolderSynced, folder);
}
