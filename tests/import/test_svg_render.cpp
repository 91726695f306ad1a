// The render child as the tool sees it: how each way a renderer can end is told apart and said
// in one line, the limits and descriptors a renderer starts with, and librsvg's objects freed
// when a drawing is refused after parsing.
#include "sources/ImportError.h"
#include "sources/RenderLimits.h"
#include "sources/SvgDrawing.h"
#include "sources/SvgRenderChild.h"
#include "support/HeapInUse.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

const QSize Area(320, 240);

// A renderer made of a shell script, in folder.
QString Script(const QTemporaryDir& folder, const QByteArray& body) {
    const QString path = folder.filePath("renderer");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write("#!/bin/sh\n" + body + "\n");
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString Refusal(const QString& program) {
    try {
        DrawSvgInChild(program, "<svg/>", Area);
    } catch (const ImportError& error) {
        return error.Reason();
    }
    return QStringLiteral("drawn");
}

} // namespace

class TestSvgRender : public QObject {
    Q_OBJECT
private slots:
    void eachEndOfTheRendererIsToldApart_data() {
        const RenderLimits limits = RenderLimitsFor(Area);
        const QString memory =
            QStringLiteral("needs more than %1 MB to draw").arg(limits.MemoryMegabytes);
        const QString noPage =
            "cannot be decoded: the drawing could not be drawn (its renderer gave no page)";
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("out of processor time")
            << QByteArray("kill -XCPU $$")
            << QStringLiteral("took longer than %1 s to draw").arg(limits.CpuSeconds);
        QTest::newRow("killed saying it had no memory")
            << QByteArray("echo 'memory allocation of 4096 bytes failed' >&2; kill -ABRT $$")
            << memory;
        QTest::newRow("no memory, said in its reply")
            << QByteArray("echo 'failed out-of-memory'") << memory;
        QTest::newRow("librsvg's reason")
            << QByteArray("echo 'failed not-svg XML parse error: line 1'")
            << "cannot be decoded: not a valid SVG drawing (XML parse error: line 1)";
        QTest::newRow("crashed")
            << QByteArray("kill -SEGV $$")
            << "cannot be decoded: the drawing could not be drawn (its renderer stopped: "
               "Segmentation fault)";
        QTest::newRow("ended with a status")
            << QByteArray("exit 3")
            << "cannot be decoded: the drawing could not be drawn (its renderer ended with "
               "status 3)";
        QTest::newRow("no reply") << QByteArray("exit 0") << noPage;
        QTest::newRow("a reply of two lines")
            << QByteArray("echo 'failed no-size'; echo 'failed no-size'") << noPage;
        QTest::newRow("a page larger than the area allows")
            << QByteArray("echo 'drawn 5000 5000'") << noPage;
        QTest::newRow("a page its memory does not hold")
            << QByteArray("echo 'drawn 10 10'") << noPage;
        // What the renderer starts with: its limits, the page memory at 3, and no descriptor
        // this process holds open beyond those.
        const QByteArray addressSpace =
#ifdef PINSOLA_ASAN
            "unlimited";
#else
            QByteArray::number(qint64(limits.MemoryMegabytes) << 10);
#endif
        QTest::newRow("its limits and descriptors")
            << QByteArray("echo \"failed not-drawn cpu=$(ulimit -t) as=$(ulimit -v) "
                          "core=$(ulimit -c) page=$(test -e /proc/self/fd/3 && echo 1) "
                          "stray=$(test -e /proc/self/fd/200 && echo 1)\"")
            << QStringLiteral("cannot be decoded: the drawing could not be drawn (cpu=%1 as=%2 "
                              "core=0 page=1 stray=)")
                   .arg(limits.CpuSeconds)
                   .arg(QString::fromLatin1(addressSpace));
    }
    void eachEndOfTheRendererIsToldApart() {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        // A descriptor open without close-on-exec, as a library of this process may leave one.
        const int stray = open("/dev/null", O_RDONLY);
        QVERIFY(dup2(stray, 200) == 200);
        const QString refusal = Refusal(Script(folder, script));
        close(200);
        close(stray);
        QCOMPARE(refusal, reason);
    }

    void aMissingRendererIsSaidSo() {
        QCOMPARE(Refusal({}), "cannot be decoded: the drawing could not be drawn "
                              "(pinsola-import-render, which draws SVG drawings, is missing)");
        QTemporaryDir folder;
        QString program = Script(folder, "exit 0");
        QFile(program).setPermissions(QFile::ReadOwner);
        QCOMPARE(Refusal(program), "cannot be decoded: the drawing could not be drawn (its "
                                   "renderer could not be started)");
    }

    // Started by a program that ignores SIGCHLD, the tool inherits that; its renderer's end is
    // still read.
    void aRendererEndsAsSaidWhereChildrenAreIgnored() {
        QTemporaryDir folder;
        const auto restore = qScopeGuard([] { signal(SIGCHLD, SIG_DFL); });
        signal(SIGCHLD, SIG_IGN);
        QCOMPARE(Refusal(Script(folder, "exit 3")),
                 "cannot be decoded: the drawing could not be drawn (its renderer ended with "
                 "status 3)");
    }

    // A drawing refused after librsvg parsed it, drawn here in this process, many times: every
    // object librsvg made is freed (in the sanitizer build, with G_SLICE=always-malloc, at exit
    // too).
    void aRefusedDrawingLeavesNothingBehind_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("<svg/>") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        QTest::newRow("50 shapes without a size")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\">" +
                   QByteArray("<rect width=\"10\" height=\"10\"/>").repeated(50) + "</svg>";
        QTest::newRow("no SVG") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><g>");
    }
    void aRefusedDrawingLeavesNothingBehind() {
        QFETCH(QByteArray, document);
        constexpr int WarmUp = 50, Drawings = 500;
        qint64 heapAfterWarmUp = 0;
        for (int i = 0; i < WarmUp + Drawings; ++i) {
            if (i == WarmUp)
                heapAfterWarmUp = HeapInUse();
            QVERIFY_THROWS_EXCEPTION(SvgDrawError, DrawSvg(document, Area));
        }
        const qint64 growth = HeapInUse() - heapAfterWarmUp;
        QVERIFY2(growth < 64 * 1024,
                 qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 drawings")
                                .arg(growth)
                                .arg(Drawings)));
    }
};

QTEST_GUILESS_MAIN(TestSvgRender)
#include "test_svg_render.moc"
