#pragma once

#include <QByteArray>
#include <QIODevice>

class QFileDevice;

// Passes what is written to it on to a file in large blocks. A bitmap writer sends a row at a
// time, and a file written in such small pieces costs many more system calls and a slower fsync
// than one written in large blocks. Each block also starts on its way to the disk at once, so
// that an fsync after the last one has little left to wait for.
class BlockWriter final : public QIODevice {
public:
    explicit BlockWriter(QFileDevice& file);
    // Passes on what is still held; false when the file refused any of what it was given.
    bool Finish();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool PassOnBlock();
    bool PassOn(const char* data, qint64 size);

    QFileDevice& file_;
    QByteArray block_;
    qint64 passedOn_ = 0;
    bool failed_ = false;
};
