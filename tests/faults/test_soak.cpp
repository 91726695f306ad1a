// A long session on the bundled samples: random palette clicks, fills and arrow presses. Run
// under AddressSanitizer it shows any leak at exit; here it checks that memory in use stays put.

#include "FaultSupport.h"
#include "support/HeapInUse.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

namespace {

constexpr int Actions = 10000;
constexpr int WarmUpActions = 1000;

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void tenThousandRandomActions() {
        ProgramFolder folder;
        const QDir samples(SAMPLES_DIR);
        const QStringList pictures = samples.entryList({"*.bmp"}, QDir::Files);
        QVERIFY(!pictures.isEmpty());
        for (const QString& name : pictures)
            QVERIFY(QFile::copy(samples.filePath(name), folder.Templates() + name));

        auto form = StartPinsola(folder.Path());
        QVERIFY(form);
        QWidget* palette = Child(*form, "PaintBox1");
        QWidget* image = Child(*form, "Image1");
        QToolButton* arrows[] = {Child<QToolButton>(*form, "SpeedButton1"),
                                 Child<QToolButton>(*form, "SpeedButton2")};
        const qint64 areaBytes = qint64(image->width()) * image->height() * 3;
        const auto randomPoint = [](QRandomGenerator& random, const QWidget* widget) {
            return QPoint(random.bounded(widget->width()), random.bounded(widget->height()));
        };

        ErrorBoxCatcher boxes;
        QRandomGenerator random(4711);
        qint64 heapAfterWarmUp = 0;
        for (int action = 0; action < Actions; ++action) {
            if (action == WarmUpActions)
                heapAfterWarmUp = HeapInUse();
            const int kind = random.bounded(100);
            if (kind < 40)
                QTest::mouseClick(palette, Qt::LeftButton, {}, randomPoint(random, palette));
            else if (kind < 95)
                QTest::mouseClick(image, Qt::LeftButton, {}, randomPoint(random, image));
            else
                arrows[random.bounded(2)]->click();
        }
        const qint64 growth = HeapInUse() - heapAfterWarmUp;
        QVERIFY2(growth <= areaBytes, qPrintable(QString("the heap grew by %1 bytes, the drawing "
                                                         "area holds %2")
                                                     .arg(growth)
                                                     .arg(areaBytes)));
        QCOMPARE(boxes.Texts, QStringList());
        // Nothing but work copies, their frame files and the one copy and frame file saves keep
        // to write over gathered in the work folder; closing lets those go.
        const auto workFiles = [&] {
            return QDir(folder.Work()).entryList(QDir::Files | QDir::Hidden);
        };
        QStringList files = workFiles();
        const QStringList spares{".spare.new", ".spare.~rt.new"};
        for (const QString& spare : spares)
            files.removeOne(spare);
        QCOMPARE(files.size(), 2 * pictures.size());
        QVERIFY(form->close());
        for (const QString& spare : spares)
            QVERIFY(!workFiles().contains(spare));
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
