#include "ReadAndMemset.h"

#include <QFile>
#include <QFileInfo>

// The buffer is touched once here, so that no timing pays for its first page faults.
ReadAndMemset::ReadAndMemset(const QString& path, qsizetype areaBytes)
    : path_(path), bytes_(QFileInfo(path).size(), '\0'), memset_(areaBytes) {}

double ReadAndMemset::Milliseconds() {
    const double readMs = MillisecondsOf([this] {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            file.read(bytes_.data(), bytes_.size());
    });
    return readMs + memset_.Milliseconds();
}
