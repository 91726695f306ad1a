#pragma once

#include <QByteArray>
#include <QIODevice>

class QFileDevice;

// Reads a file in large blocks for a reader that asks for a little at a time. Qt's bitmap
// reader takes a row per read, and a file read in such small pieces costs many more system calls
// than one read in blocks of a megabyte.
class BlockReader final : public QIODevice {
public:
    // The file must be open for reading; it is read from wherever this device is positioned.
    explicit BlockReader(QFileDevice& file);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    // Whether a read got fewer bytes than it asked for: the file ended, or failed, before the
    // reader had all it wanted.
    bool CameShort() const { return cameShort_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Refill(qint64 at);

    QFileDevice& file_;
    QByteArray block_;
    qint64 blockStart_ = 0;
    bool cameShort_ = false;
};
