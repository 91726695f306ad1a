#include "FaultSupport.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <csignal>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr quint32 OverridingCapabilities =
    1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER;

// Capabilities belong to a thread; the tests do all their file work on the main thread.
bool ThreadCapabilities(bool set, __user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    if (!ThreadCapabilities(false, data))
        qFatal("cannot read the thread's capabilities");
    savedEffective_ = data[0].effective;
    data[0].effective &= ~OverridingCapabilities;
    if (!ThreadCapabilities(true, data))
        qFatal("cannot drop the capabilities that override file permissions");
}

PermissionsEnforced::~PermissionsEnforced() {
    __user_cap_data_struct data[2]{};
    ThreadCapabilities(false, data);
    data[0].effective = savedEffective_;
    ThreadCapabilities(true, data);
}

FileSizeLimit::FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
}

ErrorBoxes::ErrorBoxes() {
    connect(&timer_, &QTimer::timeout, this, [this] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                texts << box->text();
                box->accept();
            }
    });
    timer_.start(10);
}

std::unique_ptr<TMainForm> StartProgram(const QString& programDir, QSize screen,
                                        const QStringList& arguments) {
    auto form = std::make_unique<TMainForm>(StartupParams{programDir, arguments, screen});
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
             qPrintable(path));
}
