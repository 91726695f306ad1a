#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The hard limits a child process runs within, set with setrlimit before it starts.
struct ChildLimits {
    qint64 MemoryBytes = 0; // address space (sanitizer builds: resident memory, see the source)
    int CpuSeconds = 0;
    int WallSeconds = 0; // the child is killed after this long, however little it ran
};

// How a child process ended, and what it wrote.
struct ChildEnd {
    bool Exited = false; // by itself, with ExitCode; else killed by Signal
    int ExitCode = 0;
    int Signal = 0;
    bool OutOfCpuTime = false; // hit its processor time limit
    bool PastDeadline = false; // was still running at its deadline, and was killed
    QByteArray Output;         // its standard output, the first 64 KB
    QByteArray Errors;         // its standard error, the first and the last 8 KB
};

// Runs program with arguments and the environment of this process, under the limits. Its
// descriptors 0 and 3 are input and extra, 1 and 2 pipes read here; it inherits no other
// descriptor, whatever this process holds open. Waits for its end. Throws std::system_error
// when the pipes or the process cannot be made.
ChildEnd RunLimitedChild(const QString& program, const QStringList& arguments, int input, int extra,
                         const ChildLimits& limits);
