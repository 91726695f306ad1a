/*
 * Serves reads by copying out of one block held in memory, which is refilled from the file
 * whenever the wanted position lies outside it.
 */
#include "durablefiles/BlockReader.h"

#include <QFileDevice>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype BlockBytes = 1 << 20;

} // namespace

BlockReader::BlockReader(QFileDevice& file) : file_(file) {
    // Unbuffered: the blocks are the buffer.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BlockReader::size() const {
    return file_.size();
}

qint64 BlockReader::readData(char* data, qint64 maxSize) {
    qint64 done = 0;
    while (done < maxSize) {
        // pos() stays put until this call returns, so the bytes already copied are added.
        const qint64 at = pos() + done;
        // What the block holds from there on: 100 bytes starting at 1000 leave 60 at position
        // 1040.
        const qint64 inBlock = blockStart_ + block_.size() - at;
        if (at < blockStart_ || inBlock <= 0) {
            const bool refilled = Refill(at);
            if (!refilled || block_.isEmpty()) {
                cameShort_ = true;
                // Bytes already copied are still handed over when a later refill fails; -1 is for
                // a failure with none.
                return refilled || done > 0 ? done : -1; // the end of the file, or an error
            }
            continue;
        }
        const qint64 count = std::min(maxSize - done, inBlock);
        std::memcpy(data + done, block_.constData() + (at - blockStart_), std::size_t(count));
        done += count;
    }
    return done;
}

qint64 BlockReader::writeData(const char*, qint64) {
    return -1;
}

bool BlockReader::Refill(qint64 at) {
    block_.resize(BlockBytes);
    const qint64 got = file_.seek(at) ? file_.read(block_.data(), BlockBytes) : -1;
    // A failed read leaves the block empty, so the next read tries the file again.
    block_.resize(std::max<qint64>(got, 0));
    blockStart_ = at;
    return got >= 0;
}
