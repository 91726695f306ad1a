#pragma once

#include <QString>

// Keeps a second Pinsola off a work folder while one uses it: a lock on the folder itself, which
// the kernel lets go when the process ends, however it ends. No file is made for it, so the
// folder holds after closing exactly what the program leaves in it.
class WorkFolderLock {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,
        // The folder could not be opened or locked (a missing folder, a file system without
        // locks): the start goes on unlocked, and meets the folder as it is.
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
