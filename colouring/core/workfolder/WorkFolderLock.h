#pragma once

#include <QString>

// Keeps a second Pinsola off a work folder while one uses it: a lock on a hidden file in the
// folder, which the kernel lets go when the process ends, however it ends. The file stays
// behind, empty; no listing shows hidden files, so it is never shown or cleared.
class WorkFolderLock {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,
        // No lock file could be opened or locked there (a missing or read-only folder, a file
        // system without locks): the start goes on, and meets the folder as it is.
        Unavailable,
    };

    // Tries to take the lock of workDir (its path ends in "/") without waiting.
    explicit WorkFolderLock(const QString& workDir);
    ~WorkFolderLock();
    WorkFolderLock(const WorkFolderLock&) = delete;
    WorkFolderLock& operator=(const WorkFolderLock&) = delete;

    Outcome Result() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};
