// The work folder fails while the work is being saved: on an arrow press, on choosing a picture
// in the chooser and on closing. The work copy and its frame file move in together or not at all.

#include "FaultSupport.h"
#include "support/DurableStepWatch.h"
#include "support/ProgramFolder.h"
#include "support/SmallDisk.h"
#include "support/TestPictures.h"
#include "ui/PictureChooser.h"
#include "workfolder/FrameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

enum class Fault { Unwritable, Removed, Full };
enum class Action { Arrow, Chooser, Close };

// A fault that lasts as long as the object.
class InjectedFault {
public:
    InjectedFault(Fault fault, const QString& programDir)
        : fault_(fault), work_(programDir + "temp"), movedAway_(programDir + "temp.away") {
        switch (fault_) {
        case Fault::Unwritable:
            QFile::setPermissions(work_, QFile::ReadOwner | QFile::ExeOwner);
            permissions_.emplace();
            break;
        case Fault::Removed:
            // Moved rather than deleted, so that the copies inside can be checked afterwards.
            QDir().rename(work_, movedAway_);
            break;
        case Fault::Full:
            diskFull_.emplace(64 * 1024);
            break;
        }
    }
    ~InjectedFault() {
        permissions_.reset();
        diskFull_.reset();
        if (fault_ == Fault::Unwritable)
            QFile::setPermissions(work_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (fault_ == Fault::Removed)
            QDir().rename(movedAway_, work_);
    }

private:
    Fault fault_;
    QString work_;
    QString movedAway_;
    std::optional<PermissionsEnforced> permissions_;
    std::optional<FileSizeLimit> diskFull_;
};

enum class PairFault {
    DiskFullAfterCopy,
    StagedCopyIsAFolder,
    StagedFrameIsAFolder,
    FolderReadOnlyBeforeMoves,
    FrameIsAFolder
};

// A fault that strikes one of the two files of a save, lasting as long as the object. A fault
// that strikes once both files are written waits for them through the durable-write helpers'
// steps.
class InjectedPairFault {
public:
    InjectedPairFault(PairFault fault, const QString& work, const SmallDisk* disk)
        : fault_(fault), work_(work) {
        switch (fault_) {
        case PairFault::DiskFullAfterCopy:
            // Room for the staged copy, not a page more.
            QVERIFY(disk && disk->FillAllBut(work_ + "filler", QFileInfo(work_ + "a.bmp").size()));
            break;
        case PairFault::StagedCopyIsAFolder:
            QVERIFY(QDir(work_).mkdir("a.bmp.new"));
            break;
        case PairFault::StagedFrameIsAFolder:
            QVERIFY(QDir(work_).mkdir("a.bmp.~rt.new"));
            break;
        case PairFault::FolderReadOnlyBeforeMoves:
            BeforeMoves([this] {
                QFile::setPermissions(work_, QFile::ReadOwner | QFile::ExeOwner);
                permissions_.emplace();
            });
            break;
        case PairFault::FrameIsAFolder:
            QVERIFY(QDir().rename(work_ + "a.bmp.~rt", work_ + "frame.away"));
            QVERIFY(QDir(work_).mkdir("a.bmp.~rt"));
            break;
        }
    }
    ~InjectedPairFault() {
        WatchDurableSteps({});
        permissions_.reset();
        QFile::setPermissions(work_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::remove(work_ + "filler");
        for (const char* folder : {"a.bmp.new", "a.bmp.~rt.new", "a.bmp.~rt"})
            QDir(work_).rmdir(folder);
        if (fault_ == PairFault::FrameIsAFolder)
            QDir().rename(work_ + "frame.away", work_ + "a.bmp.~rt");
    }

private:
    // The copy is reported synced once both files are: just before the moves.
    void BeforeMoves(std::function<void()> strike) {
        WatchDurableSteps([strike](DurableStep step, const QString& path) {
            if (step == DurableStep::FileSynced && path.endsWith("/a.bmp.new"))
                strike();
        });
    }

    PairFault fault_;
    QString work_;
    std::optional<PermissionsEnforced> permissions_;
};

// What the user sees and may go on from.
struct Scene {
    QString CurrentFile;
    int Selected;
    QImage Area;
    TRect Frame;
    TColor Color;
    friend bool operator==(const Scene&, const Scene&) = default;
};

Scene SceneOf(const TMainForm& form) {
    return {form.CurrentFile(), form.Listing().SelectedIndex(), form.Area().Canvas().Image(),
            form.Area().PictureRect(), form.CurrentColor()};
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    void Press(TMainForm& form, const char* arrow) { Child<QToolButton>(form, arrow)->click(); }
    // Opens the chooser with Home and chooses the next picture, b, with the keys.
    static void ChooseNext(TMainForm& form) {
        QTest::keyClick(&form, Qt::Key_Home);
        auto* chooser = form.findChild<PictureChooser*>(QStringLiteral("PictureChooser"));
        QVERIFY(chooser);
        QTest::keyClick(chooser, Qt::Key_Right);
        QTest::keyClick(chooser, Qt::Key_Return);
    }
    void Act(TMainForm& form, Action action) {
        if (action == Action::Arrow)
            Press(form, "SpeedButton2");
        else
            ChooseNext(form);
    }

    // Starts the program, colours a, leaves it and comes back, so that a work copy exists, and
    // then colours on: what is on screen differs from what is saved.
    // The chooser's key only where a row chooses.
    std::unique_ptr<TMainForm> StartWithSavedWork(bool clearOnClose,
                                                  Action action = Action::Arrow) {
        QByteArray settings =
            clearOnClose ? "otevripromaz_temp=0\n" : "otevripromaz_temp=0\nzavripromaz_temp=0\n";
        if (action == Action::Chooser)
            settings += "tlacitko_obrazky=1\n";
        WriteAll(folder_->Path() + "nastaveni.ini", settings);
        WriteBmp(folder_->Templates() + "a.bmp", SolidImage(640, 480, White));
        WriteBmp(folder_->Templates() + "b.bmp", SolidImage(300, 800, White));
        auto form = StartPinsola(folder_->Path());
        if (!form)
            return nullptr;
        PickColor(*form, 4); // red
        ClickPicture(*form, {400, 300});
        Press(*form, "SpeedButton2");
        Press(*form, "SpeedButton1");
        PickColor(*form, 5);
        ClickPicture(*form, {400, 300});
        return form;
    }

private slots:
    void init() { folder_ = std::make_unique<ProgramFolder>(); }

    // Each fault must show its error, leave the screen and the saved work as they were, and let
    // the user go on once the fault is gone.
    void faultDuringSave_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("clearOnClose");
        QTest::addColumn<QString>("error"); // %1: the work folder

        const QString cannotCreate = "Cannot create file %1a.bmp";
        QTest::newRow("unwritable, arrow")
            << Fault::Unwritable << Action::Arrow << false << cannotCreate;
        QTest::newRow("removed, arrow") << Fault::Removed << Action::Arrow << false << cannotCreate;
        QTest::newRow("full, arrow") << Fault::Full << Action::Arrow << false << cannotCreate;
        QTest::newRow("unwritable, chooser")
            << Fault::Unwritable << Action::Chooser << false << cannotCreate;
        QTest::newRow("removed, chooser")
            << Fault::Removed << Action::Chooser << false << cannotCreate;
        QTest::newRow("full, chooser") << Fault::Full << Action::Chooser << false << cannotCreate;
        QTest::newRow("unwritable, close")
            << Fault::Unwritable << Action::Close << false << cannotCreate;
        QTest::newRow("removed, close") << Fault::Removed << Action::Close << false << cannotCreate;
        QTest::newRow("full, close") << Fault::Full << Action::Close << false << cannotCreate;
        QTest::newRow("removed, close clearing")
            << Fault::Removed << Action::Close << true << "Cannot open the folder %1";
        // Files that cannot be deleted stay without a word, and the program ends.
        QTest::newRow("unwritable, close clearing")
            << Fault::Unwritable << Action::Close << true << QString();
    }
    void faultDuringSave() {
        QFETCH(Fault, fault);
        QFETCH(Action, action);
        QFETCH(bool, clearOnClose);
        QFETCH(QString, error);
        const QString work = folder_->Work();
        auto form = StartWithSavedWork(clearOnClose, action);
        QVERIFY(form);
        const QByteArray savedCopy = ReadAll(work + "a.bmp");
        const QByteArray savedFrame = ReadAll(work + "a.bmp.~rt");
        QVERIFY(!savedCopy.isEmpty());
        QCOMPARE(savedFrame.size(), 16);
        const Scene before = SceneOf(*form);
        QVERIFY(before.Area != QImage(work + "a.bmp").convertToFormat(QImage::Format_BGR888));

        {
            const InjectedFault injected(fault, folder_->Path());
            ErrorBoxCatcher boxes;
            if (action == Action::Close)
                QCOMPARE(form->close(), error.isEmpty());
            else
                Act(*form, action);
            if (error.isEmpty()) {
                QCOMPARE(boxes.Texts, QStringList());
                QCOMPARE(ReadAll(work + "a.bmp"), savedCopy);
                return;
            }
            QTRY_COMPARE(boxes.Texts, QStringList{error.arg(work)});
            QVERIFY(form->isVisible());
            QVERIFY(SceneOf(*form) == before);
            // The picture, not the chooser, is left on screen.
            QTRY_VERIFY(!form->findChild<PictureChooser*>());
        }
        QCOMPARE(ReadAll(work + "a.bmp"), savedCopy);
        QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"a.bmp", "a.bmp.~rt", "b.bmp", "b.bmp.~rt"}));

        // The fault is gone: the same action now goes through.
        ErrorBoxCatcher boxes;
        if (action == Action::Close) {
            QVERIFY(form->close());
        } else {
            Act(*form, action);
            QTRY_COMPARE(form->CurrentFile(), folder_->Templates() + "b.bmp");
        }
        QCOMPARE(boxes.Texts, QStringList());
        if (!clearOnClose) {
            QCOMPARE(QImage(work + "a.bmp").convertToFormat(QImage::Format_BGR888), before.Area);
            QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
        }
    }

    // Either file of the pair failing keeps both out: the earlier pair stays whole on disk, the
    // user is told as for a work copy that cannot be created, and the work stays on screen.
    void pairFault_data() {
        QTest::addColumn<PairFault>("fault");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("failed"); // the file the error box names

        QTest::newRow("disk full after the copy")
            << PairFault::DiskFullAfterCopy << Action::Arrow << "a.bmp.~rt";
        QTest::newRow("staged copy's name a folder")
            << PairFault::StagedCopyIsAFolder << Action::Arrow << "a.bmp";
        QTest::newRow("staged frame's name a folder")
            << PairFault::StagedFrameIsAFolder << Action::Arrow << "a.bmp.~rt";
        QTest::newRow("folder read-only before the moves")
            << PairFault::FolderReadOnlyBeforeMoves << Action::Arrow << "a.bmp";
        QTest::newRow("frame file's name a folder")
            << PairFault::FrameIsAFolder << Action::Arrow << "a.bmp.~rt";
        QTest::newRow("staged frame's name a folder, close")
            << PairFault::StagedFrameIsAFolder << Action::Close << "a.bmp.~rt";
    }
    void pairFault() {
        QFETCH(PairFault, fault);
        QFETCH(Action, action);
        QFETCH(QString, failed);
        const QString work = folder_->Work();
        std::optional<SmallDisk> disk;
        if (fault == PairFault::DiskFullAfterCopy) {
            disk.emplace(work, 16 << 20);
            // The frame is written before either file is synced: no later step lets a fault
            // strike between the two, only a disk that really fills up.
            if (!disk->Mounted())
                QSKIP("no small disk of its own can be mounted here");
        }
        auto form = StartWithSavedWork(false);
        QVERIFY(form);
        const QByteArray savedCopy = ReadAll(work + "a.bmp");
        const QByteArray savedFrame = ReadAll(work + "a.bmp.~rt");
        const Scene before = SceneOf(*form);
        {
            const InjectedPairFault injected(fault, work, disk ? &*disk : nullptr);
            ErrorBoxCatcher boxes;
            if (action == Action::Arrow)
                Press(*form, "SpeedButton2");
            else
                QVERIFY(!form->close());
            QTRY_COMPARE(boxes.Texts, QStringList{"Cannot create file " + work + failed});
            QVERIFY(form->isVisible());
            QVERIFY(SceneOf(*form) == before);
        }
        QCOMPARE(ReadAll(work + "a.bmp"), savedCopy);
        QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
        // A folder made read-only keeps the staged pair, which the next save clears away.
        QStringList left{"a.bmp", "a.bmp.~rt", "b.bmp", "b.bmp.~rt"};
        if (fault == PairFault::FolderReadOnlyBeforeMoves) {
            left.insert(1, "a.bmp.new");
            left.insert(3, "a.bmp.~rt.new");
        }
        QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name),
                 left);

        // The fault is gone: both move in.
        ErrorBoxCatcher boxes;
        if (action == Action::Arrow)
            Press(*form, "SpeedButton2");
        else
            QVERIFY(form->close());
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(QImage(work + "a.bmp").convertToFormat(QImage::Format_BGR888), before.Area);
        QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
    }

    // A save that fails keeps no staged file of its picture holding another picture's data: the
    // spare frame a previous save of a left must not become b's frame.
    void aFailedSaveKeepsNoOtherPicturesFrame() {
        const QString work = folder_->Work();
        auto form = StartWithSavedWork(false);
        QVERIFY(form);
        Press(*form, "SpeedButton2"); // a saved twice: a spare of its frame waits
        QCOMPARE(form->CurrentFile(), folder_->Templates() + "b.bmp");
        const TRect ownFrame = form->Area().PictureRect();
        QVERIFY(!(ReadFrameFile(work + "a.bmp.~rt") == std::optional<TRect>(ownFrame)));
        QVERIFY(QDir(work).mkdir("b.bmp.new"));
        PickColor(*form, 4);
        ClickPicture(*form, {400, 300});
        {
            ErrorBoxCatcher boxes;
            Press(*form, "SpeedButton2");
            QTRY_COMPARE(boxes.Texts, QStringList{"Cannot create file " + work + "b.bmp"});
            QVERIFY(!QFileInfo::exists(work + "b.bmp.~rt.new"));
            Press(*form, "SpeedButton2");
            QTRY_COMPARE(boxes.Texts.size(), 2);
        }
        QVERIFY(QDir(work).rmdir("b.bmp.new"));
        ErrorBoxCatcher boxes;
        Press(*form, "SpeedButton2");
        QCOMPARE(boxes.Texts, QStringList());
        QCOMPARE(ReadFrameFile(work + "b.bmp.~rt"), std::optional<TRect>(ownFrame));
    }
};

QTEST_MAIN(TestSaveFaults)
#include "test_save_faults.moc"
