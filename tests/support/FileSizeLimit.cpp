/*
 * Lowers the process's file size limit for a scope and restores it afterwards.
 */
#include "support/FileSizeLimit.h"

#include <csignal>

FileSizeLimit::FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // By default this signal kills the process; ignored, it lets the write fail with EFBIG.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // Only the soft limit drops, so the destructor may raise it again.
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}
