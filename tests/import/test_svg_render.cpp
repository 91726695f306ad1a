// SVG drawing with librsvg: its objects are freed when a drawing is refused after parsing.
#include "sources/SvgDrawing.h"

#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define PINSOLA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PINSOLA_ASAN 1
#endif
#endif

#ifdef PINSOLA_ASAN
// From the sanitizer runtime; GCC ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

const QSize Area(320, 240);

qint64 HeapInUse() {
#ifdef PINSOLA_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace

class TestSvgRender : public QObject {
    Q_OBJECT
private slots:
    // A drawing refused after librsvg parsed it, many times: every object librsvg made is freed
    // (in the sanitizer build, with G_SLICE=always-malloc, at exit too).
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
