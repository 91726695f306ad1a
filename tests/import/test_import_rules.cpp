// The small rules of pinsola-import: page lists, template names, the templates folder of both
// layouts, and the size a template gets.
#include "job/StagedWrite.h"
#include "job/TemplateNames.h"
#include "paths/ProgramPaths.h"
#include "sources/DrawingAreaSize.h"
#include "sources/PageLayout.h"
#include "sources/PageSelection.h"
#include "sources/VectorSize.h"
#include "support/DurableStepWatch.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using Pages = std::vector<int>;

// Calls the rules directly, without running an import. Only the tests of the templates folder and
// of durable writing touch the disk, each in a temporary folder.
class TestImportRules : public QObject {
    Q_OBJECT
private slots:
    void pageSelection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Chosen pages count from 0 and missing ones from 1, as the user typed them: "1,3-5" gives
        // 0, 2, 3, 4.
        QTest::addColumn<Pages>("chosen"); // indexes in a 5-page document
        QTest::addColumn<Pages>("missing");
        QTest::newRow("list and range") << "1,3-5" << true << Pages{0, 2, 3, 4} << Pages{};
        QTest::newRow("order kept, repeats once") << "4,2,4" << true << Pages{3, 1} << Pages{};
        // Of the range only page 5, index 4, exists. The range reports just its first missing
        // page, 6, and not 7 to 9; the single 12 is reported separately.
        QTest::newRow("past the end") << "5-9,12" << true << Pages{4} << Pages{6, 12};
        QTest::newRow("zero") << "0" << false << Pages{} << Pages{};
        QTest::newRow("backwards") << "3-1" << false << Pages{} << Pages{};
        QTest::newRow("open range") << "2-" << false << Pages{} << Pages{};
        QTest::newRow("empty item") << "1,,2" << false << Pages{} << Pages{};
        QTest::newRow("words") << "all" << false << Pages{} << Pages{};
    }
    void pageSelection() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(Pages, chosen);
        QFETCH(Pages, missing);
        const std::optional<PageSelection> selection = ParsePageSelection(text);
        QCOMPARE(selection.has_value(), valid);
        // Text that was refused leaves no selection to choose pages with.
        if (!selection)
            return;
        const ChosenPages pages = ChoosePages(*selection, 5);
        QCOMPARE(pages.Indexes, chosen);
        QCOMPARE(pages.Missing, missing);
    }

    void templateNames() {
        QCOMPARE(TemplateName("/a/b/cat.png"), QString("cat.bmp"));
        QCOMPARE(TemplateName("book.v2.JPG"), QString("book.v2.bmp"));
        // A leading dot starts the name, not an extension, so nothing is cut off.
        QCOMPARE(TemplateName(".png"), QString(".png.bmp"));
        // The page index counts from 0 while the name counts from 1, with at least two digits: 0
        // becomes 01 and 119 becomes 120.
        QCOMPARE(TemplateName("dir/book.pdf", 0), QString("book-01.bmp"));
        QCOMPARE(TemplateName("book.pdf", 119), QString("book-120.bmp"));
    }

    // The steps build on each other. With bin alone, the folder lies beside the program; once
    // share/pinsola exists next to bin, it moves to the user's data folder, where XDG_DATA_HOME
    // goes before HOME.
    void templatesFolderFollowsTheLayout() {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        const QString bin = prefix.filePath("bin") + "/";
        QProcessEnvironment env;
        env.insert("HOME", "/home/u");
        QCOMPARE(UserTemplatesFolder(ResolveProgramPaths(bin, env)), bin + "predlohy/");
        QDir(prefix.path()).mkpath("share/pinsola");
        QCOMPARE(UserTemplatesFolder(ResolveProgramPaths(bin, env)),
                 QString("/home/u/.local/share/pinsola/predlohy/"));
        env.insert("XDG_DATA_HOME", "/data");
        QCOMPARE(UserTemplatesFolder(ResolveProgramPaths(bin, env)),
                 QString("/data/pinsola/predlohy/"));
        // A program folder not named bin stays portable, whatever lies beside it.
        QDir(prefix.path()).mkpath("app");
        const QString app = prefix.filePath("app") + "/";
        QCOMPARE(UserTemplatesFolder(ResolveProgramPaths(app, env)), app + "predlohy/");
    }

    void drawingAreaIsPinsolasLayout() {
        // Both screens lose the same amount, 110 pixels in width and 57 in height.
        QCOMPARE(DrawingAreaFor({1024, 768}), QSize(914, 711));
        QCOMPARE(DrawingAreaFor({1920, 1080}), QSize(1810, 1023));
    }

    void pageLayoutFitsInsideAnEvenBorder_data() {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("border");
        QTest::addColumn<QSize>("size");
        // The border leaves 886 x 683. Height decides: 2000 * 683 / 3000 is about 455, and 28 for
        // both borders gives 483.
        QTest::newRow("tall page") << QSize(2000, 3000) << QSize(914, 711) << 14 << QSize(483, 711);
        QTest::newRow("wide drawing")
            << QSize(400, 100) << QSize(914, 711) << 14 << QSize(914, 250);
        QTest::newRow("whole page") << QSize(640, 480) << QSize(914, 711) << 0 << QSize(914, 686);
    }
    void pageLayoutFitsInsideAnEvenBorder() {
        QFETCH(QSize, content);
        QFETCH(QSize, area);
        QFETCH(int, border);
        QFETCH(QSize, size);
        const PageLayout layout = LayOutPage(content, area, border);
        QCOMPARE(layout.Size, size);
        QCOMPARE(layout.Content.topLeft(), QPoint(border, border));
        // bottomRight() is the last pixel inside the rectangle, hence the extra 1. For the tall
        // page, 468 + 15 = 483.
        QCOMPARE(layout.Content.bottomRight() + QPoint(border + 1, border + 1),
                 QPoint(size.width(), size.height()));
    }

    // A template reaches the disk before its name does, and the folder is synced last with it in
    // place, whether it is new or replaces one (--force).
    void templateIsWrittenDurably_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("new") << false;
        QTest::newRow("replacing") << true;
    }
    void templateIsWrittenDurably() {
        QFETCH(bool, replace);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The old picture is 3 x 3, so the size check at the end tells it from the new one.
        if (replace)
            QVERIFY(QImage(3, 3, QImage::Format_RGB888).save(folder.filePath("cat.bmp")));
        QStringList steps;
        // The folder is listed at the moment it is synced, which shows whether the template
        // already had its name by then.
        WatchDurableSteps([&](DurableStep step, const QString& path) {
            steps << (step == DurableStep::FileSynced
                          ? QStringLiteral("file")
                          : QStringLiteral("folder ") +
                                QDir(path).entryList(QDir::Files).join(','));
        });
        QImage image(8, 4, QImage::Format_RGB888);
        image.fill(Qt::white);
        const WriteResult result = WriteTemplateFile(image, folder.path(), "cat.bmp", replace);
        // The watcher refers to the local list of steps, so it must be removed before that goes
        // out of scope.
        WatchDurableSteps({});
        QCOMPARE(result, WriteResult::Written);
        QCOMPARE(steps, (QStringList{"file", "folder cat.bmp"}));
        QCOMPARE(QImage(folder.filePath("cat.bmp")).size(), QSize(8, 4));
    }

    void vectorPagesAreDrawnAtTwiceTheAreaWithinTheLimit() {
        // Twice the area is 1828 x 1422. Height decides, and the width of 1004.86 is cut to 1004.
        QCOMPARE(VectorRenderSize({595, 842}, {914, 711}), QSize(1004, 1422));
        const QSize huge = VectorRenderSize({100000, 100000}, {16384, 4096});
        // Multiplied in 64 bits, so that a size far over the limit cannot overflow and seem small.
        QVERIFY(qint64(huge.width()) * huge.height() <= qint64(64) << 20);
        // A page without width gives an empty size instead of a division by zero.
        QVERIFY(VectorRenderSize({0, 10}, {914, 711}).isEmpty());
    }
};

// These rules need no GUI application; QImage works without one.
QTEST_GUILESS_MAIN(TestImportRules)
#include "test_import_rules.moc"
