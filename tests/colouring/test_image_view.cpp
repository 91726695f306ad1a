#include "ui/ImageView.h"
#include "ui/PaintBgrDirectly.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb Untouched = 0xffff00ff;
constexpr QRgb SiblingColor = 0xff10c020;
constexpr QRgb Beyond = 0xff0000c8;

// Every channel differs from the others and along both axes, so swapped bytes or a shifted row
// or column show.
QImage Pattern(int width, int height, QImage::Format format) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 + y, 255 - x * 3, y * 11 + x % 5));
    return image.convertToFormat(format);
}

// The first pixel where the two differ, or an empty string.
QString FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size())
        return QStringLiteral("size");
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("at %1,%2: %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return {};
}

QImage* BackingStoreImage(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    return device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

// Records whether a widget's own paint took the direct path.
class DirectProbe : public QWidget {
public:
    DirectProbe(const QImage& image, QWidget* parent) : QWidget(parent), image_(image) {}
    bool Direct = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Direct = PaintBgrDirectly(painter, image_, event->region());
    }

private:
    const QImage& image_;
};

// A view away from the window's origin, with an opaque sibling over part of its picture.
struct Scene {
    QWidget Window;
    QWidget* Panel = new QWidget(&Window);
    QWidget* Sibling = new QWidget(Panel);

    Scene() {
        Window.resize(170, 130);
        Panel->setGeometry(11, 7, 150, 110);
        Sibling->setGeometry(60, 40, 40, 30);
        Sibling->setAutoFillBackground(true);
        QPalette colors = Sibling->palette();
        colors.setColor(QPalette::Window, QColor::fromRgb(SiblingColor));
        Sibling->setPalette(colors);
    }
    void Place(QWidget* view) {
        view->setGeometry(5, 9, 120, 80);
        Sibling->raise();
    }
    QRect SiblingInWindow() const { return Sibling->geometry().translated(Panel->pos()); }
};

} // namespace

class TestImageView : public QObject {
    Q_OBJECT
private slots:
    // A painter that copies pixels 1:1 gets the bitmap's rows written straight into its image,
    // only where the region, the bitmap, the image and the system clip all reach; any other
    // painter gets nothing written.
    void writesDirectlyOnlyOneToOne_data() {
        QTest::addColumn<QImage::Format>("targetFormat");
        QTest::addColumn<QImage::Format>("sourceFormat");
        QTest::addColumn<qreal>("pixelRatio");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<bool>("clipped");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<QRegion>("systemClip");
        QTest::addColumn<bool>("direct");
        const auto rgb32 = QImage::Format_RGB32;
        const auto bgr = QImage::Format_BGR888;
        const QTransform shifted = QTransform::fromTranslate(5, 4);
        QTest::newRow("rgb32") << rgb32 << bgr << 1.0 << shifted << false << 1.0 << QRegion()
                               << true;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied << bgr << 1.0
                                       << shifted << false << 1.0 << QRegion() << true;
        QTest::newRow("system clip")
            << rgb32 << bgr << 1.0 << shifted << false << 1.0 << QRegion(0, 0, 9, 10) << true;
        QTest::newRow("negative shift") << rgb32 << bgr << 1.0 << QTransform::fromTranslate(-3, -2)
                                        << false << 1.0 << QRegion() << true;
        QTest::newRow("rgb888 source") << rgb32 << QImage::Format_RGB888 << 1.0 << shifted << false
                                       << 1.0 << QRegion() << false;
        QTest::newRow("argb32 target")
            << QImage::Format_ARGB32 << bgr << 1.0 << shifted << false << 1.0 << QRegion() << false;
        QTest::newRow("rgb888 target")
            << QImage::Format_RGB888 << bgr << 1.0 << shifted << false << 1.0 << QRegion() << false;
        QTest::newRow("pixel ratio 2")
            << rgb32 << bgr << 2.0 << shifted << false << 1.0 << QRegion() << false;
        QTest::newRow("scaled") << rgb32 << bgr << 1.0 << QTransform::fromScale(2, 2) << false
                                << 1.0 << QRegion() << false;
        QTest::newRow("half-pixel shift")
            << rgb32 << bgr << 1.0 << QTransform::fromTranslate(0.5, 0) << false << 1.0 << QRegion()
            << false;
        QTest::newRow("clipped") << rgb32 << bgr << 1.0 << shifted << true << 1.0 << QRegion()
                                 << false;
        QTest::newRow("translucent")
            << rgb32 << bgr << 1.0 << shifted << false << 0.5 << QRegion() << false;
    }
    void writesDirectlyOnlyOneToOne() {
        QFETCH(QImage::Format, targetFormat);
        QFETCH(QImage::Format, sourceFormat);
        QFETCH(qreal, pixelRatio);
        QFETCH(QTransform, transform);
        QFETCH(bool, clipped);
        QFETCH(qreal, opacity);
        QFETCH(QRegion, systemClip);
        QFETCH(bool, direct);
        // The shifted bitmap reaches past the target's right and bottom edges.
        const QImage bitmap = Pattern(9, 7, sourceFormat);
        QImage target(12, 10, targetFormat);
        target.fill(Untouched);
        target.setDevicePixelRatio(pixelRatio);
        const QRegion region = QRegion(-2, -1, 6, 4) + QRect(3, 2, 20, 3);
        target.paintEngine()->setSystemClip(systemClip);

        QPainter painter(&target);
        painter.setTransform(transform);
        painter.setOpacity(opacity);
        if (clipped)
            painter.setClipRect(-100, -100, 200, 200);
        QCOMPARE(PaintBgrDirectly(painter, bitmap, region), direct);
        painter.end();

        QImage expected(target.size(), targetFormat);
        expected.fill(Untouched);
        if (direct) {
            const QPoint shift(int(transform.dx()), int(transform.dy()));
            for (int y = 0; y < target.height(); ++y)
                for (int x = 0; x < target.width(); ++x) {
                    const QPoint at = QPoint(x, y) - shift;
                    if (region.contains(at) && bitmap.rect().contains(at) &&
                        (systemClip.isEmpty() || systemClip.contains(QPoint(x, y))))
                        expected.setPixel(x, y, bitmap.pixel(at));
                }
        }
        const QString difference = FirstDifference(target, expected);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Inside a window's backing store a widget's painter qualifies, though it paints a widget
    // away from the window's origin.
    void backingStorePaintIsDirect() {
        const QImage bitmap = Pattern(90, 70, QImage::Format_BGR888);
        Scene scene;
        auto* probe = new DirectProbe(bitmap, scene.Panel);
        scene.Place(probe);
        scene.Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.Window));
        probe->Direct = false;
        probe->repaint();
        QVERIFY(probe->Direct);
    }

    // Whichever way the view draws, the window shows the bitmap where the view is uncovered, the
    // panel beyond the bitmap and the sibling where that lies on top.
    void showsBitmapInWindow_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("blue-green-red, written directly") << QImage::Format_BGR888;
        QTest::newRow("red-green-blue, drawn by Qt") << QImage::Format_RGB888;
    }
    void showsBitmapInWindow() {
        QFETCH(QImage::Format, format);
        const QImage bitmap = Pattern(90, 70, format);
        Scene scene;
        // Beyond the bitmap the panel shows through.
        scene.Panel->setAutoFillBackground(true);
        QPalette colors = scene.Panel->palette();
        colors.setColor(QPalette::Window, QColor::fromRgb(Beyond));
        scene.Panel->setPalette(colors);
        auto* view = new ImageView(bitmap, scene.Panel);
        scene.Place(view);
        scene.Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scene.Window));
        QImage* store = BackingStoreImage(scene.Window);
        QVERIFY(store);
        QCOMPARE(store->devicePixelRatio(), 1.0);

        const QRect viewInWindow = view->geometry().translated(scene.Panel->pos());
        // The window as the view's repaint of region leaves it over an untouched backing store:
        // the sibling is not repainted, so a write through it would show.
        const auto expected = [&](const QRegion& region, bool siblingShown) {
            QImage image(store->size(), QImage::Format_RGB32);
            image.fill(Untouched);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QPoint at = QPoint(x, y) - viewInWindow.topLeft();
                    if (scene.SiblingInWindow().contains(x, y)) {
                        if (siblingShown)
                            image.setPixel(x, y, SiblingColor);
                    } else if (region.contains(at) && view->rect().contains(at)) {
                        image.setPixel(x, y,
                                       bitmap.rect().contains(at) ? bitmap.pixel(at) : Beyond);
                    }
                }
            return image;
        };

        store->fill(Untouched);
        view->repaint();
        QString difference = FirstDifference(store->convertToFormat(QImage::Format_RGB32),
                                             expected(view->rect(), false));
        QVERIFY2(difference.isEmpty(), qPrintable("whole view " + difference));

        // Two parts, one of them reaching beyond the bitmap: what lies between stays untouched.
        const QRegion parts = QRegion(2, 3, 20, 10) + QRect(40, 50, 70, 25);
        store->fill(Untouched);
        view->repaint(parts);
        difference =
            FirstDifference(store->convertToFormat(QImage::Format_RGB32), expected(parts, false));
        QVERIFY2(difference.isEmpty(), qPrintable("two parts " + difference));

        // A grab paints the whole window into an image of its own.
        difference = FirstDifference(scene.Window.grab().toImage().copy(viewInWindow),
                                     expected(view->rect(), true).copy(viewInWindow));
        QVERIFY2(difference.isEmpty(), qPrintable("grab " + difference));
    }
};

QTEST_MAIN(TestImageView)
#include "test_image_view.moc"
