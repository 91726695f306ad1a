#include "sources/LimitedChild.h"

#include "sources/Descriptor.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr qsizetype MaxOutput = 64 * 1024;
// Of standard error the start and the end are kept: libraries and sanitizers say why a process
// ends either first (followed by a memory map) or last.
constexpr qsizetype ErrorsKept = 8 * 1024;
// Above the descriptors the child keeps, so that moving one into place overwrites no other.
constexpr int SpareDescriptors = 10;
constexpr int ChildDescriptors = 4;

[[noreturn]] void ThrowErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// Strings for execve, with the pointer array it takes; made before the fork, since the child
// may not allocate memory until it has started the program.
class ExecStrings {
public:
    void Add(std::string text) { strings_.push_back(std::move(text)); }
    char* const* Pointers() {
        pointers_.clear();
        for (std::string& text : strings_)
            pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
        return pointers_.data();
    }

private:
    std::vector<std::string> strings_;
    std::vector<char*> pointers_;
};

// AddressSanitizer reserves terabytes of address space for its shadow memory, so an address
// space limit would stop the sanitizer build's child at its start. There the sanitizer limits
// the child's resident memory and its largest allocation instead.
#ifdef PINSOLA_ASAN
constexpr bool LimitAddressSpace = false;
std::string SanitizerOptions(const char* inherited, qint64 memoryBytes) {
    const std::string megabytes = std::to_string(memoryBytes >> 20);
    std::string options = inherited ? std::string(inherited) + ':' : std::string();
    return options + "hard_rss_limit_mb=" + megabytes + ":max_allocation_size_mb=" + megabytes +
           ":allocator_may_return_null=1";
}
#else
constexpr bool LimitAddressSpace = true;
#endif

ExecStrings Environment([[maybe_unused]] qint64 memoryBytes) {
    ExecStrings environment;
    for (char** entry = environ; *entry; ++entry) {
#ifdef PINSOLA_ASAN
        if (std::strncmp(*entry, "ASAN_OPTIONS=", 13) == 0)
            continue;
#endif
        environment.Add(*entry);
    }
#ifdef PINSOLA_ASAN
    environment.Add("ASAN_OPTIONS=" + SanitizerOptions(std::getenv("ASAN_OPTIONS"), memoryBytes));
#endif
    return environment;
}

// Lowers a limit; one this process already has lower stays.
void SetLimit(int resource, rlim_t soft, rlim_t hard) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0)
        _exit(127);
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    limit.rlim_max = std::min(hard, limit.rlim_max);
    if (setrlimit(resource, &limit) != 0)
        _exit(127);
}

// In the child between fork and exec: only async-signal-safe calls, no memory allocated.
[[noreturn]] void StartChild(const char* program, char* const* argv, char* const* envp,
                             const int (&descriptors)[ChildDescriptors], long maxDescriptor,
                             const ChildLimits& limits) {
    int moved[ChildDescriptors];
    for (int i = 0; i < ChildDescriptors; ++i)
        if ((moved[i] = fcntl(descriptors[i], F_DUPFD_CLOEXEC, SpareDescriptors)) < 0)
            _exit(127);
    // dup2 leaves the copies open across exec.
    for (int i = 0; i < ChildDescriptors; ++i)
        if (dup2(moved[i], i) < 0)
            _exit(127);
    if (close_range(ChildDescriptors, ~0U, 0) != 0)
        for (long fd = ChildDescriptors; fd < maxDescriptor; ++fd)
            close(int(fd));
    SetLimit(RLIMIT_CPU, rlim_t(limits.CpuSeconds), rlim_t(limits.CpuSeconds) + 1);
    SetLimit(RLIMIT_CORE, 0, 0);
    if (LimitAddressSpace)
        SetLimit(RLIMIT_AS, rlim_t(limits.MemoryBytes), rlim_t(limits.MemoryBytes));
    // The program starts with every signal at its default and none blocked, whatever this
    // process's thread had.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (const int signal : {SIGXCPU, SIGPIPE})
        sigaction(signal, &defaults, nullptr);
    execve(program, argv, envp);
    _exit(127);
}

// Owns a started child: kills and reaps it unless it was waited for.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    void Kill() { kill(pid_, SIGKILL); }
    // Waits for the end; the processor time it used, in seconds, goes to cpuSeconds.
    int Wait(double& cpuSeconds) {
        int status = 0;
        rusage usage{};
        while (wait4(pid_, &status, 0, &usage) < 0)
            if (errno != EINTR)
                ThrowErrno("wait4");
        pid_ = 0;
        cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        return status;
    }

private:
    pid_t pid_;
};

// The kernel reaps at once the children of a process that ignores SIGCHLD, as a program started
// by one that ignores it does too, and their end could not be read. The default ignores the
// signal as well, but keeps the end for wait4.
void KeepChildrenForWaiting() {
    struct sigaction current {};
    if (sigaction(SIGCHLD, nullptr, &current) != 0 || current.sa_handler != SIG_IGN)
        return;
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &defaults, nullptr);
}

struct Pipe {
    Descriptor Read, Write;
};

Pipe MakePipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        ThrowErrno("pipe2");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// Reads both pipes until the child closes them or the deadline passes; false at the deadline.
bool ReadUntilClosed(int output, int errors, std::chrono::steady_clock::time_point deadline,
                     ChildEnd& end) {
    pollfd streams[2] = {{output, POLLIN, 0}, {errors, POLLIN, 0}};
    char buffer[16384];
    QByteArray errorsHead, errorsTail;
    const auto keepErrors = qScopeGuard([&] { end.Errors = errorsHead + errorsTail; });
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        const int ready = poll(streams, 2, int(std::min<qint64>(left.count(), 60000)));
        if (ready < 0 && errno != EINTR)
            ThrowErrno("poll");
        for (pollfd& stream : streams) {
            if (stream.fd < 0 || ready <= 0 || stream.revents == 0)
                continue;
            const ssize_t count = read(stream.fd, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                stream.fd = -1; // closed: poll skips it
                continue;
            }
            if (stream.fd == output) {
                end.Output.append(buffer,
                                  std::min<qsizetype>(count, MaxOutput - end.Output.size()));
                continue;
            }
            const qsizetype toHead = std::min<qsizetype>(count, ErrorsKept - errorsHead.size());
            errorsHead.append(buffer, toHead);
            errorsTail.append(buffer + toHead, count - toHead);
            if (errorsTail.size() > ErrorsKept)
                errorsTail.remove(0, errorsTail.size() - ErrorsKept);
        }
    }
    return true;
}

} // namespace

ChildEnd RunLimitedChild(const QString& program, const QStringList& arguments, int input, int extra,
                         const ChildLimits& limits) {
    const QByteArray path = QFile::encodeName(program);
    ExecStrings argv;
    argv.Add(path.toStdString());
    for (const QString& argument : arguments)
        argv.Add(argument.toStdString());
    ExecStrings environment = Environment(limits.MemoryBytes);
    char* const* argvPointers = argv.Pointers();
    char* const* envPointers = environment.Pointers();
    const long maxDescriptor = sysconf(_SC_OPEN_MAX);

    KeepChildrenForWaiting();
    Pipe output = MakePipe(), errors = MakePipe();
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        ThrowErrno("fork");
    if (pid == 0)
        StartChild(path.constData(), argvPointers, envPointers,
                   {input, output.Write.Get(), errors.Write.Get(), extra}, maxDescriptor, limits);
    Child child(pid);
    output.Write.Reset();
    errors.Write.Reset();

    ChildEnd end;
    const bool closed = ReadUntilClosed(output.Read.Get(), errors.Read.Get(),
                                        started + std::chrono::seconds(limits.WallSeconds), end);
    if (!closed)
        child.Kill();
    double cpuSeconds = 0;
    const int status = child.Wait(cpuSeconds);
    end.Exited = WIFEXITED(status);
    end.ExitCode = end.Exited ? WEXITSTATUS(status) : 0;
    end.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // Past the soft limit the kernel sends SIGXCPU, past the hard one a second later SIGKILL.
    end.PastDeadline = !closed;
    end.OutOfCpuTime =
        end.Signal == SIGXCPU || (end.Signal == SIGKILL && cpuSeconds >= limits.CpuSeconds);
    return end;
}
