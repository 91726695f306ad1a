#include "drawing/BgrToXrgb.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

class TestBgrToXrgb : public QObject {
    Q_OBJECT
private slots:
    // Every remainder after the 16-pixel rounds, and a long odd row with one.
    void matchesQt_data() {
        QTest::addColumn<int>("count");
        for (int count = 1; count <= 17; ++count)
            QTest::addRow("%d", count) << count;
        QTest::newRow("3731") << 3731;
    }
    void matchesQt() {
        QFETCH(int, count);
        // Exactly as many bytes as the pixels take, so a sanitizer sees any read beyond them.
        std::vector<uchar> from(qsizetype(count) * 3);
        QRandomGenerator random{quint32(count)};
        for (uchar& byte : from)
            byte = uchar(random.bounded(256));
        constexpr int Guards = 4;
        constexpr quint32 Guard = 0x5a5a5a5au;
        std::vector<quint32> to(count + Guards, Guard);

        BgrToXrgb(from.data(), to.data(), count);

        const QImage expected = QImage(from.data(), count, 1, count * 3, QImage::Format_BGR888)
                                    .convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < count; ++x)
            QCOMPARE(to[x], reinterpret_cast<const quint32*>(expected.constScanLine(0))[x]);
        for (int g = 0; g < Guards; ++g)
            QCOMPARE(to[count + g], Guard);
    }
};

QTEST_APPLESS_MAIN(TestBgrToXrgb)
#include "test_bgr_to_xrgb.moc"
