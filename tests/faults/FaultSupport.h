#pragma once

#include "MainForm.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <sys/resource.h>

// Makes file permissions bind this thread even when it runs as root, as the tests do in CI:
// drops the capabilities that override them and takes them back at the end of the scope.
class PermissionsEnforced {
public:
    PermissionsEnforced();
    ~PermissionsEnforced();
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;

private:
    quint32 savedEffective_ = 0;
};

// Makes every file write of this process stop at limit bytes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*savedHandler_)(int) = nullptr;
};

// Answers every error box with OK, as a user would, and remembers what each said.
class ErrorBoxes : public QObject {
public:
    ErrorBoxes();
    QStringList texts;

private:
    QTimer timer_;
};

// Starts the colouring program on the program folder and waits until its window is shown.
std::unique_ptr<TMainForm> StartProgram(const QString& programDir, QSize screen = {1024, 768},
                                        const QStringList& arguments = {});

QByteArray ReadAll(const QString& path);
void WriteAll(const QString& path, const QByteArray& bytes);
