/*
 * Starts the main form for a fault test, giving null if its window is not exposed in time, and
 * reads and writes whole files.
 */
#include "FaultSupport.h"

#include <QFile>
#include <QTest>

std::unique_ptr<TMainForm> StartProgram(const QString& programDir, QSize screen,
                                        const QStringList& arguments) {
    auto form = std::make_unique<TMainForm>(StartupParams{programDir, arguments, screen});
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// A file that cannot be opened gives the same result as an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
             qPrintable(path));
}
