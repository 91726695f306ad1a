// One-switch scanning with a short step: the highlight steps through the swatches, the regions and
// the buttons by itself, and Space, Enter or a press anywhere acts on the highlighted item.

#include "access/ScanCycle.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "ui/ImageView.h"
#include "ui/ScanController.h"

#include <QFile>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Red, green, blue and yellow; the shortest step.
const QByteArray Settings = "pocet_barev=4\nbarva=255\nbarva=65280\nbarva=16711680\nbarva=65535\n"
                            "skenovani=300\n";
constexpr int Wait = 10000;

std::optional<ScanItem> Highlighted(const TMainForm& form) {
    return form.Scanning()->Current();
}

ScanItem Item(ScanGroup group, int index) {
    return {group, index};
}

} // namespace

class TestScanning : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    std::unique_ptr<TMainForm> Start(const QByteArray& settings) {
        return StartActive(folder_->Path(), settings);
    }

private slots:
    void init() {
        folder_ = std::make_unique<ProgramFolder>();
        // Two rooms as wide as the drawing area, and a second picture for the arrows.
        WriteBmp(folder_->Templates() + "a.bmp", TwoRooms(QSize(914, 400)));
        WriteBmp(folder_->Templates() + "b.bmp", TwoRooms(QSize(100, 100)));
    }

    void withoutTheKeyThereIsNoScanning() {
        auto form = Start({});
        QVERIFY(form);
        QVERIFY(!form->Scanning());
        QVERIFY(!Child(*form, "ScanFrame"));
    }

    // Two regions coloured with the switch alone: each press acts on exactly what is highlighted.
    void twoRegionsColoredWithTheSwitch() {
        auto form = Start(Settings);
        QVERIFY(form);
        const std::vector<TColor>& palette = form->Settings().Palette;
        const QImage& area = form->Area().Canvas().Image();
        const TRect r = form->Area().PictureRect();
        const int y = (r.Top + r.Bottom) / 2;
        QWidget* frame = Child(*form, "ScanFrame");
        QCOMPARE(Highlighted(*form), Item(ScanGroup::Palette, 0));
        QVERIFY(frame->isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(Highlighted(*form), Item(ScanGroup::Palette, 2), Wait);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QCOMPARE(form->CurrentColor(), palette[2]);
        QCOMPARE(Highlighted(*form), Item(ScanGroup::Regions, 0));
        QVERIFY(Child<ImageView>(*form, "Image1")->HasMark());
        QVERIFY(!frame->isVisible());

        QTRY_COMPARE_WITH_TIMEOUT(Highlighted(*form), Item(ScanGroup::Regions, 1), Wait);
        QTest::keyClick(form.get(), Qt::Key_Return);
        QCOMPARE(PixelAt(area, 700, y), palette[2]);
        QCOMPARE(PixelAt(area, 200, y), White);
        QCOMPARE(Highlighted(*form), Item(ScanGroup::Palette, 0));

        // A click anywhere is the switch: here on the left room, while a swatch is highlighted,
        // handed to the window as the window system hands it.
        QTRY_COMPARE_WITH_TIMEOUT(Highlighted(*form), Item(ScanGroup::Palette, 1), Wait);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          Child(*form, "Image1")->mapTo(form.get(), QPoint(200, y)));
        QCOMPARE(form->CurrentColor(), palette[1]);
        QCOMPARE(PixelAt(area, 200, y), White);
        QCOMPARE(Highlighted(*form), Item(ScanGroup::Regions, 0));
        QTest::keyClick(form.get(), Qt::Key_Space);
        QCOMPARE(PixelAt(area, 200, y), palette[1]);
        QCOMPARE(PixelAt(area, 700, y), palette[2]);
    }

    // After the regions come the arrows, each framed; a press on one moves as its click does and
    // goes on to the palette.
    void arrowsFollowTheRegions() {
        auto form = Start(Settings);
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(Highlighted(*form), Item(ScanGroup::Arrows, 1), Wait);
        auto* arrow = Child<QToolButton>(*form, "SpeedButton2");
        QWidget* frame = Child(*form, "ScanFrame");
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->parentWidget(), arrow->parentWidget());
        QVERIFY(frame->geometry().contains(arrow->geometry()));
        QTest::keyClick(form.get(), Qt::Key_Space);
        QCOMPARE(form->CurrentFile(), folder_->Templates() + "b.bmp");
        QCOMPARE(Highlighted(*form), Item(ScanGroup::Palette, 0));
    }
};

QTEST_MAIN(TestScanning)
#include "test_scanning.moc"
