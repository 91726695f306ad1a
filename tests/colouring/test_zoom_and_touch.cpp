// Zoom magnifies only what is on screen: a press maps exactly to the picture pixel it shows, a
// drag pans and fills nothing, and the work copy is what it would be without zoom. Touch: a tap
// fills once, a pinch zooms, two fingers never fill, a palm does nothing.

#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "ui/ImageView.h"
#include "ui/PalettePanel.h"

#include <QFile>
#include <QPointingDevice>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

constexpr GridShape Grid{6, 4, 40, 4};

// Ctrl and the wheel turned by notches (negative: towards the user) over the view.
void CtrlWheel(ImageView* view, QPoint at, int notches) {
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
}

// Where the view shows the picture pixel now.
QPoint OnScreen(const ImageView* view, QPoint picture) {
    return view->Zoom().OnScreen(QRect(picture, QSize(1, 1))).topLeft();
}

// A press and a release of the left button at the same point.
void Click(ImageView* view, QPoint at) {
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
}

QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

} // namespace

class TestZoomAndTouch : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    // As large as the screen: touches are delivered only where the screen reaches.
    std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}) {
        auto form =
            StartPinsola(folder_->Path(), arguments, QGuiApplication::primaryScreen()->size());
        return form && Activate(*form) ? std::move(form) : nullptr;
    }

private slots:
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        WriteBmp(folder_->Templates() + "a.bmp", GridPicture(Grid));
        WriteBmp(folder_->Templates() + "b.bmp", TwoRooms(QSize(300, 200)));
    }

    // The first pixel of a cell beside its line, clicked at 1x and at 4x, fills that cell; the
    // line's last pixel beside it fills nothing.
    void pressesMapExactly_data() {
        QTest::addColumn<int>("notches");
        QTest::newRow("1x") << 0;
        QTest::newRow("4x") << 4;
        QTest::newRow("3x") << 3;
    }
    void pressesMapExactly() {
        QFETCH(int, notches);
        auto form = Start();
        QVERIFY(form);
        const QImage& area = form->Area().Canvas().Image();
        const QPoint centre = CellCentre(*form, Grid, 2, 1);
        QPoint edge = centre;
        while (PixelAt(area, edge.x() - 1, edge.y()) == White)
            edge.rx()--;
        ImageView* view = View(*form);
        CtrlWheel(view, edge, notches);
        QCOMPARE(view->Zoom().IsFitted(), notches == 0);
        const QImage before = area.copy();
        PickColor(*form, 4);
        Click(view, OnScreen(view, edge - QPoint(1, 0)));
        QCOMPARE(area, before);
        Click(view, OnScreen(view, edge));
        QCOMPARE(PixelAt(area, centre.x(), centre.y()), form->Settings().Palette[4]);
        QCOMPARE(PixelAt(area, edge.x() - 1, edge.y()), Black);
    }

    void dragPansAndFillsNothing() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        CtrlWheel(view, {400, 300}, 4);
        const QPointF offset = view->Zoom().Offset;
        const QImage before = form->Area().Canvas().Image().copy();
        QSignalSpy fills(view, &ImageView::MouseDown);
        QTest::mousePress(view, Qt::LeftButton, {}, {400, 300});
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(view, QPoint(400 + 10 * step, 300 + 8 * step));
        QTest::mouseRelease(view, Qt::LeftButton, {}, {440, 332});
        QCOMPARE(view->Zoom().Offset, offset + QPointF(40, 32));
        QCOMPARE(fills.count(), 0);
        QCOMPARE(form->Area().Canvas().Image(), before);
        // A press that moves a little still fills.
        QTest::mousePress(view, Qt::LeftButton, {}, {400, 300});
        QTest::mouseMove(view, QPoint(403, 302));
        QTest::mouseRelease(view, Qt::LeftButton, {}, {403, 302});
        QCOMPARE(fills.count(), 1);
    }

    // Clicks made zoomed in and out, panned between, leave the same work copy and frame file as
    // the same clicks made without zoom.
    void zoomedSessionSavesWhatAnUnzoomedOneDoes() {
        auto zoomed = Start();
        QVERIFY(zoomed);
        ImageView* view = View(*zoomed);
        const QList<QPoint> cells{{0, 0}, {5, 3}, {2, 2}, {4, 0}, {1, 3}};
        for (int i = 0; i < cells.size(); ++i) {
            const QPoint at = CellCentre(*zoomed, Grid, cells[i].x(), cells[i].y());
            QTest::keyClick(zoomed.get(), Qt::Key_0);
            CtrlWheel(view, at, 2 + i % 4);
            PickColor(*zoomed, 1 + i);
            Click(view, OnScreen(view, at));
            QTest::mousePress(view, Qt::LeftButton, {}, {300, 300});
            QTest::mouseMove(view, QPoint(250, 260));
            QTest::mouseRelease(view, Qt::LeftButton, {}, {250, 260});
        }
        zoomed->SaveWork();
        const QString workCopy = folder_->Work() + "a.bmp";
        QFile file(workCopy), frame(workCopy + ".~rt");
        QVERIFY(file.open(QIODevice::ReadOnly) && frame.open(QIODevice::ReadOnly));
        const QByteArray zoomedCopy = file.readAll(), zoomedFrame = frame.readAll();
        file.close();
        frame.close();
        zoomed.reset();

        folder_ = std::make_unique<ProgramFolder>();
        init();
        auto plain = Start();
        QVERIFY(plain);
        for (int i = 0; i < cells.size(); ++i) {
            PickColor(*plain, 1 + i);
            ClickPicture(*plain, CellCentre(*plain, Grid, cells[i].x(), cells[i].y()));
        }
        plain->SaveWork();
        QFile plainFile(folder_->Work() + "a.bmp"), plainFrame(folder_->Work() + "a.bmp.~rt");
        QVERIFY(plainFile.open(QIODevice::ReadOnly) && plainFrame.open(QIODevice::ReadOnly));
        QVERIFY(plainFile.readAll() == zoomedCopy);
        QCOMPARE(plainFrame.readAll(), zoomedFrame);
    }

    // Back at 1x the window shows exactly what it showed before zooming, also without a picture
    // or with an unreadable one, where zoom does nothing and the panel's caption shows.
    void fittedViewLooksAsBefore_data() {
        QTest::addColumn<QString>("picture");
        QTest::newRow("a template") << QString();
        QTest::newRow("no picture") << "missing.bmp";
        QTest::newRow("unreadable picture") << "broken.bmp";
    }
    void fittedViewLooksAsBefore() {
        QFETCH(QString, picture);
        QFile broken(folder_->Path() + "broken.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("BM not a bitmap") > 0);
        broken.close();
        auto form =
            Start(picture.isEmpty() ? QStringList{} : QStringList{folder_->Path() + picture});
        QVERIFY(form);
        const QImage before = form->grab().toImage();
        ImageView* view = View(*form);
        CtrlWheel(view, {300, 200}, 3);
        QTest::keyClick(form.get(), Qt::Key_Plus);
        QTest::mousePress(view, Qt::LeftButton, {}, {300, 300});
        QTest::mouseMove(view, QPoint(200, 200));
        QTest::mouseRelease(view, Qt::LeftButton, {}, {200, 200});
        QCOMPARE(view->Zoom().IsFitted(), !picture.isEmpty());
        QTest::keyClick(form.get(), Qt::Key_0);
        QVERIFY(view->Zoom().IsFitted());
        QCOMPARE(form->grab().toImage(), before);
    }

    void anotherPictureShowsFitted() {
        auto form = Start();
        QVERIFY(form);
        CtrlWheel(View(*form), {300, 200}, 2);
        QVERIFY(!View(*form)->Zoom().IsFitted());
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(form->CurrentFile(), folder_->Templates() + "b.bmp");
        QVERIFY(View(*form)->Zoom().IsFitted());
    }

    // Zoomed in on one corner, the mark brings each region it moves to into view.
    void markKeepsItsRegionInView() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        QTest::keyClick(form.get(), Qt::Key_Right); // the mark shows
        CtrlWheel(view, {0, 0}, 4);
        const QRect shown = view->rect();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) {
            QTest::keyClick(form.get(), key);
            QVERIFY(view->HasMark());
        }
        // Two right and two down from the start, (2, 1) or (3, 1), is (4, 3) or (5, 3).
        const bool fourth = shown.contains(OnScreen(view, CellCentre(*form, Grid, 4, 3)));
        const bool fifth = shown.contains(OnScreen(view, CellCentre(*form, Grid, 5, 3)));
        QVERIFY(fourth || fifth);
        QVERIFY(!view->Zoom().IsFitted());
    }

    void tapFillsOnce() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        QSignalSpy fills(view, &ImageView::MouseDown);
        PickColor(*form, 4);
        const QPoint at = CellCentre(*form, Grid, 1, 1);
        QTest::touchEvent(view, TouchScreen()).press(0, at, view);
        QTest::touchEvent(view, TouchScreen()).release(0, at, view);
        QCOMPARE(fills.count(), 1);
        QCOMPARE(fills.front(), (QList<QVariant>{at.x(), at.y()}));
        QCOMPARE(form->Area().Canvas().PixelColor(at.x(), at.y()), form->Settings().Palette[4]);
    }

    void pinchZoomsAndTwoFingersNeverFill() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        const QImage before = form->Area().Canvas().Image().copy();
        QSignalSpy fills(view, &ImageView::MouseDown);
        PickColor(*form, 4);
        const QPoint a = CellCentre(*form, Grid, 2, 1), b = CellCentre(*form, Grid, 3, 2);
        // Two fingers that tap and lift.
        QTest::touchEvent(view, TouchScreen()).press(0, a, view).press(1, b, view);
        QTest::touchEvent(view, TouchScreen()).release(0, a, view).release(1, b, view);
        QVERIFY(view->Zoom().IsFitted());
        // Two fingers spread apart.
        QTest::touchEvent(view, TouchScreen()).press(0, a, view).press(1, b, view);
        for (int step = 1; step <= 5; ++step)
            QTest::touchEvent(view, TouchScreen())
                .move(0, a - QPoint(10, 10) * step, view)
                .move(1, b + QPoint(10, 10) * step, view);
        QTest::touchEvent(view, TouchScreen())
            .release(0, a - QPoint(50, 50), view)
            .release(1, b + QPoint(50, 50), view);
        QVERIFY(view->Zoom().Scale > 1.5);
        QCOMPARE(fills.count(), 0);
        QCOMPARE(form->Area().Canvas().Image(), before);
    }

    void palmDoesNothing() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        const QImage before = form->Area().Canvas().Image().copy();
        QSignalSpy fills(view, &ImageView::MouseDown);
        const QPoint a = CellCentre(*form, Grid, 2, 1), b = CellCentre(*form, Grid, 3, 2);
        const QPoint c = CellCentre(*form, Grid, 4, 2);
        QTest::touchEvent(view, TouchScreen()).press(0, a, view).press(1, b, view);
        QTest::touchEvent(view, TouchScreen()).move(0, a - QPoint(40, 40), view).stationary(1);
        QTest::touchEvent(view, TouchScreen()).stationary(0).stationary(1).press(2, c, view);
        QTest::touchEvent(view, TouchScreen())
            .release(0, a - QPoint(40, 40), view)
            .release(1, b, view)
            .release(2, c, view);
        QVERIFY(view->Zoom().IsFitted());
        QCOMPARE(fills.count(), 0);
        QCOMPARE(form->Area().Canvas().Image(), before);
    }

    void twoFingerDoubleTapFits() {
        auto form = Start();
        QVERIFY(form);
        ImageView* view = View(*form);
        CtrlWheel(view, {300, 200}, 3);
        const QPoint a(300, 300), b(400, 300);
        for (int tap = 0; tap < 2; ++tap) {
            QVERIFY(!view->Zoom().IsFitted());
            QTest::touchEvent(view, TouchScreen()).press(0, a, view).press(1, b, view);
            QTest::touchEvent(view, TouchScreen()).release(0, a, view).release(1, b, view);
        }
        QVERIFY(view->Zoom().IsFitted());
    }

    // A tap on a swatch picks it, once; two fingers on the palette pick nothing.
    void tapOnASwatchPicksIt() {
        auto form = Start();
        QVERIFY(form);
        auto* palette = Child<PalettePanel>(*form, "PaintBox1");
        QSignalSpy picks(palette, &PalettePanel::EntryClicked);
        const auto middle = [&](int entry) {
            const PaletteGeometry geometry = palette->Geometry();
            const TRect s = geometry.Swatch(entry, geometry.SwatchHeight());
            return QPoint((s.Left + s.Right) / 2, (s.Top + s.Bottom) / 2);
        };
        QTest::touchEvent(palette, TouchScreen()).press(0, middle(5), palette);
        QTest::touchEvent(palette, TouchScreen()).release(0, middle(5), palette);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(form->CurrentColor(), form->Settings().Palette[5]);
        QTest::touchEvent(palette, TouchScreen())
            .press(0, middle(2), palette)
            .press(1, middle(8), palette);
        QTest::touchEvent(palette, TouchScreen())
            .release(0, middle(2), palette)
            .release(1, middle(8), palette);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(form->CurrentColor(), form->Settings().Palette[5]);
    }
};

QTEST_MAIN(TestZoomAndTouch)
#include "test_zoom_and_touch.moc"
