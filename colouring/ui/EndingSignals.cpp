/*
 * Carries signals into the event loop through a pipe. The constructor opens the pipe, sets a
 * notifier on its read end and only then installs the handlers; the destructor goes the other way.
 * The pipe's ends are shared by the whole file because a signal handler is given no object, so
 * only one instance may exist at a time.
 */
#include "ui/EndingSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Ending[] = {SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};

void WriteByte(int) {
    // write may change errno, which the interrupted code may be about to read. On a full pipe it
    // fails without blocking, and nothing is lost, as bytes are already waiting.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

EndingSignals::EndingSignals() {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptying the pipe keeps the notifier from firing again, and merges signals that arrived
        // together into one Received().
        while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        emit Received();
    });
    struct sigaction action {};
    action.sa_handler = WriteByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : Ending)
        sigaction(signal, &action, nullptr);
}

EndingSignals::~EndingSignals() {
    if (pipeEnds[0] < 0)
        return;
    // The handlers go first, so that none can write to a pipe end already closed.
    for (int signal : Ending)
        std::signal(signal, SIG_DFL);
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
