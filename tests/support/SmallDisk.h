#pragma once

#include <QString>

// A small disk that fills up for real: a tmpfs of the given size mounted over folder, in a mount
// namespace this thread takes for its own, so that nothing outside the test sees it and it goes
// away with the process. Mounted() is false where the test may not mount.
class SmallDisk {
public:
    SmallDisk(const QString& folder, qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    // Takes up all the free space but room for a file of bytes, with a file of its own at filler.
    bool FillAllBut(const QString& filler, qint64 bytes) const;

private:
    QString folder_;
    bool mounted_ = false;
};
