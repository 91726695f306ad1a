#include "fill/FloodFill.h"
#include "history/FillHistory.h"
#include "support/FillCases.h"
#include "support/ReferenceFill.h"
#include "support/TestPictures.h"

#include <QTest>

#include <random>

namespace {

// Fills and records the fill in history, as the drawing area does.
void FillAndRecord(FillHistory& history, QImage& image, QPoint at, TColor color) {
    const TColor old = PixelAt(image, at.x(), at.y());
    history.Record(FloodFiller().FillRecorded(image, at.x(), at.y(), color), old, color);
}

// Two white rooms side by side, split by a black wall at x = 20.
QImage TwoRooms() {
    return TwoRooms(QSize(41, 12));
}

} // namespace

class TestFillHistory : public QObject {
    Q_OBJECT
private slots:
    // The recording fill paints what the plain reference fill paints, and its mask holds exactly
    // the pixels that changed, also where word boundaries cut runs.
    void recordedFillIsExact_data() {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QPoint>("click");
        for (const FillCase kind : AllFillCases)
            for (const QSize size : {QSize(3, 3), QSize(67, 45), QSize(301, 157)}) {
                const FillInput input = MakeFillCase(kind, size.width(), size.height());
                QTest::addRow("%s %dx%d", qPrintable(FillCaseName(kind)), size.width(),
                              size.height())
                    << input.Image << input.Click;
            }
        std::mt19937 random(7);
        QImage blotches = SolidImage(203, 29, White);
        for (int y = 0; y < blotches.height(); ++y)
            for (int x = 0; x < blotches.width(); ++x)
                if (random() % 3 == 0)
                    SetPixel(blotches, x, y, random() % 2 ? Black : Green);
        for (const QPoint click : {QPoint(0, 0), QPoint(130, 17), QPoint(202, 28)})
            QTest::addRow("blotches at %d,%d", click.x(), click.y()) << blotches << click;
    }
    void recordedFillIsExact() {
        QFETCH(QImage, image);
        QFETCH(QPoint, click);
        QImage expected = image;
        const QRect expectedRect = ReferenceFill(expected, click, Red);
        QImage actual = image;
        const FilledPixels filled = FloodFiller().FillRecorded(actual, click.x(), click.y(), Red);
        QVERIFY(actual == expected);
        QCOMPARE(filled.Rect, expectedRect);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(filled.Contains(x, y) == (image.pixel(x, y) != actual.pixel(x, y)),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
    }

    void nothingChangedRecordsNothing() {
        QImage image = TwoRooms();
        FillHistory history;
        FillAndRecord(history, image, {20, 3}, Black); // already that colour
        FillAndRecord(history, image, {-1, 3}, Red);   // outside
        QCOMPARE(history.UndoCount(), 0);
        QCOMPARE(history.Undo(image), QRect());
        QCOMPARE(image, TwoRooms());
    }

    // A room filled twice and its neighbour once: undo walks back through every state, also
    // over the later fill of the same pixels, and redo walks forward again.
    void undoAndRedoWalkThroughEveryState() {
        QImage image = TwoRooms();
        FillHistory history;
        QList<QImage> states{image};
        FillAndRecord(history, image, {3, 3}, Red);
        states << image;
        FillAndRecord(history, image, {25, 3}, Green);
        states << image;
        FillAndRecord(history, image, {5, 9}, Blue); // the red room again
        states << image;
        // Walls are never part of a step: fill the wall, then undo must give back exactly black.
        FillAndRecord(history, image, {20, 0}, Red);
        states << image;

        for (int i = states.size() - 2; i >= 0; --i) {
            QVERIFY(!history.Undo(image).isEmpty());
            QVERIFY2(image == states[i], qPrintable(QString("undo to state %1").arg(i)));
        }
        QCOMPARE(history.Undo(image), QRect()); // nothing left: nothing happens
        QCOMPARE(image, states[0]);
        for (int i = 1; i < states.size(); ++i) {
            QVERIFY(!history.Redo(image).isEmpty());
            QVERIFY2(image == states[i], qPrintable(QString("redo to state %1").arg(i)));
        }
        QCOMPARE(history.Redo(image), QRect());
    }

    void aNewFillEndsRedo() {
        QImage image = TwoRooms();
        FillHistory history;
        FillAndRecord(history, image, {3, 3}, Red);
        FillAndRecord(history, image, {25, 3}, Green);
        history.Undo(image);
        const std::size_t bytesBefore = history.Bytes();
        FillAndRecord(history, image, {3, 3}, Blue);
        QCOMPARE(history.RedoCount(), 0);
        QCOMPARE(history.Redo(image), QRect());
        QCOMPARE(PixelAt(image, 25, 3), White);
        QVERIFY(history.Bytes() >= bytesBefore);
        history.Undo(image);
        history.Undo(image);
        QCOMPARE(image, TwoRooms());
    }

    // Beyond either limit the oldest steps go; the newest are still undone exactly.
    void limitsDropTheOldestSteps_data() {
        QTest::addColumn<int>("maxSteps");
        QTest::addColumn<int>("maxBytesInSteps");
        QTest::addColumn<int>("kept");
        QTest::newRow("by count") << 3 << 100 << 3;
        QTest::newRow("by memory") << 100 << 2 << 2;
        QTest::newRow("one step") << 1 << 100 << 1;
        QTest::newRow("no room for any step") << 100 << 0 << 0;
    }
    void limitsDropTheOldestSteps() {
        QFETCH(int, maxSteps);
        QFETCH(int, maxBytesInSteps);
        QFETCH(int, kept);
        // Every step of this picture takes the same memory: one room, 12 rows of one word.
        const std::size_t stepBytes = 12 * sizeof(FilledPixels::Word);
        FillHistory history(maxSteps, std::size_t(maxBytesInSteps) * stepBytes);
        QImage image = TwoRooms();
        QList<QImage> states{image};
        const TColor colors[] = {Red, Green, Blue, Red, Green};
        for (const TColor color : colors) {
            FillAndRecord(history, image, {3, 3}, color);
            states << image;
        }
        QCOMPARE(history.UndoCount(), kept);
        QCOMPARE(history.Bytes(), std::size_t(kept) * stepBytes);
        while (!history.Undo(image).isEmpty()) {
        }
        QCOMPARE(image, states[states.size() - 1 - kept]);
    }

    void clearForgetsEverything() {
        QImage image = TwoRooms();
        FillHistory history;
        FillAndRecord(history, image, {3, 3}, Red);
        FillAndRecord(history, image, {25, 3}, Red);
        history.Undo(image);
        history.Clear();
        QCOMPARE(history.UndoCount() + history.RedoCount(), 0);
        QCOMPARE(history.Bytes(), std::size_t(0));
        QCOMPARE(history.Undo(image), QRect());
        QCOMPARE(history.Redo(image), QRect());
    }
};

QTEST_APPLESS_MAIN(TestFillHistory)
#include "test_fill_history.moc"
