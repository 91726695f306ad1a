/*
 * Drives the colouring program's main window as a user would, with clicks and keys, and compares
 * the canvas, the current file and the files on disk with what should follow. Each test starts
 * with a new program folder holding the templates and the work copies. Settings and pictures are
 * written there first, because the window takes them up at start; only then does Start() bring the
 * window up. Moving between pictures saves the one being left to the work folder as a bitmap plus
 * a small frame file, and several tests follow that pair through moving, closing and starting
 * again.
 */
#include "support/ErrorBoxCatcher.h"
#include "support/PinsolaWindow.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "types/PinsolaError.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

class TestMainForm : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    // The arguments stand for the program's command line; none means template mode.
    std::unique_ptr<TMainForm> Start(const QStringList& arguments = {}) {
        return StartPinsola(folder_->Path(), arguments);
    }
    // Call it before Start(): a window already built has its settings.
    void WriteSettings(const QByteArray& text) { WriteSettingsFile(folder_->Path(), text); }
    // Three templates of different widths, named so that only a case-blind order sorts them.
    void AddTemplates() {
        // Plain character order would put "B.bmp" first, as capitals come before small letters;
        // the case-blind order is a, B, c. Writing c first keeps the order of creation from
        // passing for a sorted one.
        WriteBmp(folder_->Templates() + "c.bmp", SolidImage(300, 100, White));
        WriteBmp(folder_->Templates() + "a.bmp", SolidImage(100, 100, White));
        WriteBmp(folder_->Templates() + "B.bmp", SolidImage(200, 100, White));
    }

private slots:
    // Runs before each data row as well. Tests that need a folder missing replace this one with
    // their own.
    void init() { folder_ = std::make_unique<ProgramFolder>(); }

    // The numbers belong to a 1024x768 window: 914 for drawing and 110 for the palette make the
    // width, 711 for the picture and 57 for the button panel make the height.
    void templateModeLayoutAndSizeText() {
        AddTemplates();
        auto form = Start({});
        QVERIFY(form);
        QVERIFY(form->IsTemplateMode());
        QCOMPARE(form->CurrentFile(), folder_->Templates() + "a.bmp");
        QCOMPARE(form->objectName(), QString("MainForm"));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Child(*form, "Panel1")->geometry(), QRect(914, 0, 110, 768));
        QCOMPARE(Child(*form, "PaintBox1")->geometry(), QRect(0, 0, 110, 768));
        QCOMPARE(Child(*form, "Panel2")->geometry(), QRect(0, 0, 914, 768));
        QCOMPARE(Child(*form, "Image1")->geometry(), QRect(0, 0, 914, 711));
        QCOMPARE(Child(*form, "Panel3")->geometry(), QRect(0, 711, 914, 57));
        QVERIFY(Child(*form, "Panel3")->isVisible());
        QCOMPARE(Child(*form, "SpeedButton1")->geometry(), QRect(32, 8, 81, 41));
        QCOMPARE(Child(*form, "SpeedButton2")->geometry(), QRect(803, 8, 81, 41));
        QCOMPARE(Child(*form, "Label1")->geometry(), QRect(120, 40, 680, 13));
        const QString text = Child<QLabel>(*form, "Label1")->text();
        QVERIFY2(text.endsWith("Verze:1.1 ...   914x711 pixelů"), qPrintable(text));
        // The canvas has the size of the drawing area, not of the 100x100 template.
        QCOMPARE(form->Area().Canvas().Image().size(), QSize(914, 711));
        // The square template is enlarged to the full height of 711 and centred across the 914
        // pixels, with its left edge at 102.
        QCOMPARE(form->Area().PictureRect(), (TRect{102, 0, 814, 711}));
        QCOMPARE(form->CurrentColor(), White);
    }

    // Only exactly one argument means a single picture; with two, the program falls back to
    // template mode.
    void argumentCountChoosesTheMode_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("single");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("one") << QStringList{"PICTURE"} << true;
        QTest::newRow("two") << QStringList{"PICTURE", "other"} << false;
    }
    void argumentCountChoosesTheMode() {
        QFETCH(QStringList, arguments);
        QFETCH(bool, single);
        AddTemplates();
        // The blank in the name checks that the path is taken whole.
        const QString picture = folder_->Path() + "my picture.bmp";
        WriteBmp(picture, SolidImage(10, 20, White));
        // The rows can hold only a placeholder, because the folder is made by init(), after the
        // data function has run.
        arguments.replaceInStrings("PICTURE", picture);
        auto form = Start(arguments);
        QVERIFY(form);
        QCOMPARE(form->IsTemplateMode(), !single);
        QCOMPARE(Child(*form, "Panel3")->isVisible(), !single);
        QCOMPARE(form->CurrentFile(), single ? picture : folder_->Templates() + "a.bmp");
        // Without the button panel the picture area gains its 57 pixels: 711 + 57 = 768.
        QCOMPARE(Child(*form, "Image1")->height(), single ? 768 : 711);
        const QString text = Child<QLabel>(*form, "Label1")->text();
        QVERIFY(text.endsWith(single ? "914x768 pixelů" : "914x711 pixelů"));
    }

    // As the program starts: the window maps before its panels show and its first picture is
    // drawn, and ends up as a plain show() leaves it.
    void startShowsWhatAPlainShowDoes() {
        AddTemplates();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // A failed check in here leaves only the lambda; the failure is recorded and the test goes
        // on to the next line.
        const auto look = [](TMainForm& form) {
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            QVERIFY(Child(form, "Panel1")->isVisible() && Child(form, "Panel2")->isVisible());
            QCOMPARE(form.CurrentFile(), form.TemplateDir() + "a.bmp");
        };
        TMainForm started(StartupParams{StartupPaths(folder_->Path(), {}), {}, screen});
        started.ShowAtStart();
        look(started);
        TMainForm shown(StartupParams{StartupPaths(folder_->Path(), {}), {}, screen});
        shown.show();
        look(shown);
        QCOMPARE(Child<QLabel>(started, "Label1")->text(), Child<QLabel>(shown, "Label1")->text());
        // Both windows are built from the same folder and screen size, so their pixels may be
        // compared directly.
        QCOMPARE(started.grab().toImage(), shown.grab().toImage());
    }

    void singlePictureModeNeedsNoTemplatesFolder() {
        // Templates folder missing, work folder present. The picture named below does not exist
        // either, and the window still starts, with an empty picture rectangle.
        folder_ = std::make_unique<ProgramFolder>(false, true);
        auto form = Start({folder_->Path() + "missing.bmp"});
        QVERIFY(form);
        QCOMPARE(form->Area().PictureRect(), TRect{});
    }

    void missingFolderStopsStartUp_data() {
        QTest::addColumn<bool>("templates");
        QTest::addColumn<bool>("work");
        QTest::addColumn<QString>("named");
        QTest::newRow("no work folder") << true << false << "temp/";
        QTest::newRow("no templates folder") << false << true << "predlohy/";
    }
    void missingFolderStopsStartUp() {
        QFETCH(bool, templates);
        QFETCH(bool, work);
        QFETCH(QString, named);
        folder_ = std::make_unique<ProgramFolder>(templates, work);
        try {
            // Built directly, so that an exception from the constructor arrives in this test.
            TMainForm form(StartupParams{StartupPaths(folder_->Path(), {}), {}, {1024, 768}});
            QFAIL("start-up succeeded");
        } catch (const PinsolaError& error) {
            // The message has to carry the full path of the missing folder, so the two rows cannot
            // be mistaken for each other.
            QVERIFY(QString::fromStdString(error.what()).contains(folder_->Path() + named));
        }
    }

    void paletteClickSetsTheCurrentColorWithAnyButton() {
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        QWidget* palette = Child(*form, "PaintBox1");
        // Entries run two to a row, left then right: row 1, right is 1 * 2 + 1 = 3, and row 4,
        // left is 4 * 2 + 0 = 8.
        QTest::mouseClick(palette, Qt::RightButton, {}, QPoint(80, 100)); // row 1, right: entry 3
        QCOMPARE(form->CurrentColor(), TColor(0x8080FF));
        QTest::mouseClick(palette, Qt::MiddleButton, {}, QPoint(10, 300)); // row 4, left: entry 8
        QCOMPARE(form->CurrentColor(), TColor(0x008080));
        QTest::mouseClick(palette, Qt::LeftButton, {}, QPoint(10, 700)); // the disc: nothing
        QCOMPARE(form->CurrentColor(), TColor(0x008080));
        // The point lies within the picture, which spans 102 to 814 across.
        ClickPicture(*form, QPoint(400, 300));
        QCOMPARE(form->Area().Canvas().PixelColor(400, 300), TColor(0x008080));
        // The template is plain white, so the black at the picture's left edge is an outline added
        // by the program; the fill has to leave it black.
        QCOMPARE(form->Area().Canvas().PixelColor(102, 300), Black);
    }

    void escClosesOnlyWhenAllowed_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << QByteArray() << int(Qt::Key_Escape) << true;
        QTest::newRow("other key") << QByteArray() << int(Qt::Key_Q) << false;
        QTest::newRow("Esc switched off")
            << QByteArray("konec_na_esc=0\n") << int(Qt::Key_Escape) << false;
    }
    void escClosesOnlyWhenAllowed() {
        QFETCH(QByteArray, settings);
        QFETCH(int, key);
        QFETCH(bool, closes);
        // The first two rows write an empty settings file and so test the default, under which Esc
        // closes the window.
        WriteSettings(settings);
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        // Focus arrives some time after the window shows, so the key waits for it.
        QTRY_VERIFY(form->hasFocus());
        QTest::keyClick(form.get(), Qt::Key(key));
        QCOMPARE(form->isVisible(), !closes);
    }

    void settingsPaletteGivesTheStartColor() {
        // The count comes first, then one line for each colour. The low byte is red: 255 is
        // 0x0000FF, red, and 65280 is 0x00FF00, green. The first entry becomes the current colour.
        WriteSettings("pocet_barev=2\nbarva=255\nbarva=65280\n");
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        QCOMPARE(form->CurrentColor(), Red);
        QCOMPARE(form->Settings().ColorCount(), 2);
    }

    void arrowsWrapAroundInCaseBlindOrderKeepingTheColor() {
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        PickColor(*form, 4); // red
        QCOMPARE(form->CurrentColor(), Red);
        auto* next = Child<QToolButton>(*form, "SpeedButton2");
        auto* previous = Child<QToolButton>(*form, "SpeedButton1");
        QStringList visited;
        for (int i = 0; i < 3; ++i) {
            next->click();
            visited << QFileInfo(form->CurrentFile()).fileName();
            QCOMPARE(form->CurrentColor(), Red);
        }
        // From a.bmp, three steps forward go through B and c and wrap to a; the single step back
        // then wraps the other way, to c.
        QCOMPARE(visited, (QStringList{"B.bmp", "c.bmp", "a.bmp"}));
        previous->click();
        QCOMPARE(QFileInfo(form->CurrentFile()).fileName(), QString("c.bmp"));
        // A 300x100 picture is limited by width: at 914 across it is about 305 high, centred
        // within 711.
        QCOMPARE(form->Area().PictureRect(), (TRect{0, 204, 914, 510}));
        QCOMPARE(form->CurrentColor(), Red);
        // Every picture left was saved with its frame file.
        for (const char* name : {"a.bmp", "B.bmp", "c.bmp"}) {
            QVERIFY(QFileInfo(folder_->Work() + name).isFile());
            // Four 32-bit numbers, the sides of the picture's rectangle, make the 16 bytes.
            QCOMPARE(QFileInfo(folder_->Work() + name + ".~rt").size(), 16);
        }
    }

    void coloringComesBackPixelForPixel() {
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        PickColor(*form, 4); // red
        ClickPicture(*form, QPoint(400, 300));
        const QImage colored = form->Area().Canvas().Image();
        const TRect frame = form->Area().PictureRect();
        auto* next = Child<QToolButton>(*form, "SpeedButton2");
        next->click();
        // Shows that the picture really changed; otherwise the comparison after going back would
        // prove nothing.
        QVERIFY(form->Area().Canvas().Image() != colored);
        auto* previous = Child<QToolButton>(*form, "SpeedButton1");
        previous->click();
        QCOMPARE(form->Area().Canvas().Image(), colored);
        QCOMPARE(form->Area().PictureRect(), frame);
        // One pixel left of the frame. The click must do nothing, which shows that the restored
        // frame, and not just the image, limits where fills are accepted.
        ClickPicture(*form, QPoint(frame.Left - 1, 300)); // outside the stored frame
        QCOMPARE(form->Area().Canvas().Image(), colored);
    }

    void oneTemplateComesBackUnchanged() {
        WriteBmp(folder_->Templates() + "only.bmp", SolidImage(640, 480, White));
        auto form = Start();
        QVERIFY(form);
        const QImage before = form->Area().Canvas().Image();
        // With a single template the next one is the same one, so this click saves the picture and
        // loads it back.
        Child<QToolButton>(*form, "SpeedButton2")->click();
        QCOMPARE(form->Area().Canvas().Image(), before);
        // At full height a 4:3 picture would need 948 pixels across, more than 914, so the width
        // decides and bands are left above and below.
        QCOMPARE(form->Area().PictureRect(), (TRect{0, 14, 914, 700}));
        QCOMPARE(form->CurrentColor(), White);
    }

    void failedSaveStopsTheMove() {
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        PickColor(*form, 4); // red
        ClickPicture(*form, QPoint(400, 300));
        const QImage colored = form->Area().Canvas().Image();
        // A folder where the work copy should go: it cannot be replaced by a file.
        QVERIFY(QDir(folder_->Work()).mkdir("a.bmp"));
        // In place before the click, so that it is there when the error box opens.
        ErrorBoxCatcher boxes;
        Child<QToolButton>(*form, "SpeedButton2")->click();
        QTRY_COMPARE(boxes.Texts, QStringList{"Cannot create file " + folder_->Work() + "a.bmp"});
        // A failed save leaves the file, the selection, the picture and the colour as they were,
        // and no frame file without its bitmap.
        QCOMPARE(form->CurrentFile(), folder_->Templates() + "a.bmp");
        QCOMPARE(form->Listing().SelectedIndex(), 0);
        QCOMPARE(form->Area().Canvas().Image(), colored);
        QCOMPARE(form->CurrentColor(), Red);
        QVERIFY(!QFileInfo::exists(folder_->Work() + "a.bmp.~rt"));
    }

    void closingClearsOrSavesTheWork_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QStringList>("left");
        // Clearing takes the program's own files only; a foreign file in the work folder stays.
        QTest::newRow("clear on close") << QByteArray() << QStringList{"notes.txt"};
        // Capitals sort first here, as QDir::Name minds the case. The a.bmp pair comes from the
        // move and the B.bmp pair from closing.
        QTest::newRow("keep on close")
            << QByteArray("zavripromaz_temp=0\n")
            << QStringList{"B.bmp", "B.bmp.~rt", "a.bmp", "a.bmp.~rt", "notes.txt"};
    }
    void closingClearsOrSavesTheWork() {
        QFETCH(QByteArray, settings);
        QFETCH(QStringList, left);
        WriteSettings(settings);
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        // The temporary object creates an empty file and closes it at the end of the statement.
        QVERIFY(QFile(folder_->Work() + "notes.txt").open(QIODevice::WriteOnly));
        Child<QToolButton>(*form, "SpeedButton2")->click();
        QVERIFY(form->close());
        QCOMPARE(QDir(folder_->Work()).entryList(QDir::Files, QDir::Name), left);
    }

    void failedCloseKeepsTheWindowOpen() {
        // With this setting closing saves the current picture, which is the step the folder named
        // a.bmp blocks.
        WriteSettings("zavripromaz_temp=0\n");
        AddTemplates();
        auto form = Start();
        QVERIFY(form);
        QVERIFY(QDir(folder_->Work()).mkdir("a.bmp"));
        ErrorBoxCatcher boxes;
        // close() returns false when the window refuses, so the unsaved colouring stays on screen.
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QTRY_COMPARE(boxes.Texts, QStringList{"Cannot create file " + folder_->Work() + "a.bmp"});
    }

    void workFolderIsClearedOrKeptAtStart_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("workCopyShown");
        QTest::newRow("cleared") << QByteArray() << false;
        QTest::newRow("kept") << QByteArray("otevripromaz_temp=0\n") << true;
    }
    void workFolderIsClearedOrKeptAtStart() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, workCopyShown);
        WriteSettings(settings);
        AddTemplates();
        // A work copy unlike its template, red instead of white and as large as the canvas, so one
        // pixel tells which of them was loaded.
        WriteBmp(folder_->Work() + "a.bmp", SolidImage(914, 711, Red));
        QFile frame(folder_->Work() + "a.bmp.~rt");
        QVERIFY(frame.open(QIODevice::WriteOnly));
        // Left, top, right and bottom as little-endian 32-bit numbers: 0a000000 is 10, then 20, 30
        // and 40.
        frame.write(QByteArray::fromHex("0a000000140000001e00000028000000"));
        frame.close();
        auto form = Start();
        QVERIFY(form);
        QCOMPARE(form->Area().Canvas().PixelColor(500, 500) == Red, workCopyShown);
        // A kept copy brings its stored frame along, although it does not fit the picture; after
        // clearing, the frame is worked out anew from the template.
        QCOMPARE(form->Area().PictureRect(),
                 (workCopyShown ? TRect{10, 20, 30, 40} : TRect{102, 0, 814, 711}));
        QCOMPARE(QFileInfo::exists(folder_->Work() + "a.bmp"), workCopyShown);
    }

    // With no picture drawn, the drawing-area panel's caption shows at its centre; the rest of
    // the area is plain background.
    void captionShowsWhereNoPictureCovers_data() {
        QTest::addColumn<QByteArray>("firstTemplate");
        QTest::newRow("empty templates folder") << QByteArray();
        QTest::newRow("unreadable template") << QByteArray("not a bitmap");
    }
    void captionShowsWhereNoPictureCovers() {
        QFETCH(QByteArray, firstTemplate);
        // A null array means no file at all, as opposed to a file with unusable content.
        if (!firstTemplate.isNull()) {
            QFile file(folder_->Templates() + "a.bmp");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(firstTemplate);
        }
        auto form = Start();
        QVERIFY(form);
        // Image1 and Panel2 both start at the window's top left corner, so their coordinates also
        // hold in the grabbed image.
        const QRect image = Child(*form, "Image1")->geometry();
        const QPoint centre = Child(*form, "Panel2")->rect().center();
        const QImage shown = form->grab(image).toImage();
        // Grows to the smallest rectangle around the pixels that differ from the background, so a
        // stray pixel elsewhere would stretch it beyond the limit below.
        QRect caption;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != QColor(0, 128, 192))
                    caption |= QRect(x, y, 1, 1);
        QVERIFY2(!caption.isEmpty(), "no caption");
        // The centre is that of the whole panel, 768 high, and not of the 711 high picture area:
        // (456, 383). The caption has to fit in the 25x25 square around it, from (444, 371) to
        // (468, 395).
        QVERIFY2(QRect(centre - QPoint(12, 12), QSize(25, 25)).contains(caption),
                 qPrintable(QString("caption at %1,%2 %3x%4")
                                .arg(caption.x())
                                .arg(caption.y())
                                .arg(caption.width())
                                .arg(caption.height())));
    }

    void emptyTemplatesFolderShowsOnlyBlue() {
        auto form = Start();
        QVERIFY(form);
        QCOMPARE(form->CurrentFile(), QString());
        QCOMPARE(form->Area().PictureRect(), TRect{});
        // Catches boxes from here until the window is closed; with nothing to move to or save,
        // none may appear.
        ErrorBoxCatcher boxes;
        Child<QToolButton>(*form, "SpeedButton2")->click();
        Child<QToolButton>(*form, "SpeedButton1")->click();
        QCOMPARE(form->CurrentFile(), QString());
        QVERIFY(form->close());
        QCOMPARE(boxes.Texts, QStringList{});
    }
};

// Widgets need a full QApplication, which this macro sets up.
QTEST_MAIN(TestMainForm)
#include "test_main_form.moc"
