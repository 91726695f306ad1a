#pragma once

#include <cerrno>
#include <cstddef>

#include <sys/types.h>
#include <sys/uio.h>

using VectorTransfer = ssize_t (*)(int, const iovec*, int, off_t);

// Moves all of buffers with transfer (preadv or pwritev) from offset on, call after call, as
// much as each call takes; false on an error or when the file ends or takes nothing more first.
// The buffers are used up on the way.
inline bool TransferFully(VectorTransfer transfer, int fd, iovec* buffers, int count,
                          off_t offset) {
    while (count > 0) {
        const ssize_t moved = transfer(fd, buffers, count, offset);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return false;
        offset += moved;
        std::size_t left = std::size_t(moved);
        while (count > 0 && left >= buffers->iov_len) {
            left -= buffers->iov_len;
            ++buffers;
            --count;
        }
        if (count > 0) {
            buffers->iov_base = static_cast<char*>(buffers->iov_base) + left;
            buffers->iov_len -= left;
        }
    }
    return true;
}
