#include "durablefiles/BlockWriter.h"

#include <QFileDevice>

#include <fcntl.h>

namespace {

constexpr qsizetype BlockBytes = 1 << 20;

} // namespace

BlockWriter::BlockWriter(QFileDevice& file) : file_(file), passedOn_(file.pos()) {
    block_.reserve(BlockBytes);
    open(QIODevice::WriteOnly);
}

bool BlockWriter::Finish() {
    return !block_.isEmpty() ? PassOnBlock() : !failed_;
}

qint64 BlockWriter::readData(char*, qint64) {
    return -1;
}

qint64 BlockWriter::writeData(const char* data, qint64 size) {
    if (failed_)
        return -1;
    // A write as large as a block goes on as it is, without being copied first.
    if (block_.isEmpty() && size >= BlockBytes)
        return PassOn(data, size) ? size : -1;
    block_.append(data, size);
    if (block_.size() >= BlockBytes && !PassOnBlock())
        return -1;
    return size;
}

bool BlockWriter::PassOnBlock() {
    const bool passed = PassOn(block_.constData(), block_.size());
    block_.resize(0);
    return passed;
}

bool BlockWriter::PassOn(const char* data, qint64 size) {
    failed_ = failed_ || file_.write(data, size) != size || !file_.flush();
    if (failed_)
        return false;
    // Only a hint to start writing back: the caller's fsync still decides when the data is safe.
    const qint64 end = file_.pos();
    sync_file_range(file_.handle(), passedOn_, end - passedOn_, SYNC_FILE_RANGE_WRITE);
    passedOn_ = end;
    return true;
}
