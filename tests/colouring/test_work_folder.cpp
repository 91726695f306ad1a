/*
 * Saves, recovers, locks and clears work folders in real temporary directories and compares the
 * bytes and directory entries left behind. A save stages the copy and its frame under names ending
 * in ".new", moves both into place and syncs the folder; the pair it replaces becomes the spares
 * for the next save. Most tests put a folder into some state, run one operation and compare it
 * with a listing or bytes taken before. StepLog adds what was on disk at each durable step, so the
 * order within a save can be checked as well as its result.
 */
#include "support/DurableStepWatch.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"
#include "support/TestPictures.h"
#include "types/PinsolaError.h"
#include "workfolder/FileListing.h"
#include "workfolder/FrameFile.h"
#include "workfolder/WorkFolder.h"
#include "workfolder/WorkFolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Hidden entries matter because the spares and ".lock" begin with a dot, and System is what makes
// QDir list pipes and broken links. Sorting by name makes two listings comparable.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What the durable-write helpers did, each step with the path's name and what the work folder
// held at that moment.
struct Step {
    DurableStep Kind;
    QString Name;
    QStringList Entries;
    // The bytes of the frame file at its final name, not those of a staged one.
    QByteArray Frame;
};

// Listens to the durable steps for as long as it lives. The callback holds a pointer to this
// object, so a log must stay where it was created.
class StepLog {
public:
    explicit StepLog(const QString& folder) {
        // The folder is read inside the callback, at the moment of the step; reading it after the
        // save would show only the final state. The frame's name is fixed, so tests using the log
        // save to "a.bmp".
        WatchDurableSteps([this, folder](DurableStep kind, const QString& path) {
            Steps.append({kind, QFileInfo(path).fileName(), Entries(folder),
                          ReadAll(folder + "/a.bmp.~rt")});
        });
    }
    // Replaces the callback with an empty one before the list it appends to is destroyed.
    ~StepLog() { WatchDurableSteps({}); }
    QList<Step> Steps;
};

} // namespace

class TestWorkFolder : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // This folder is shared by all the tests of the class, so a test that compares a full listing
    // makes a temporary folder of its own.
    QString Path(const QString& name) const { return dir_.path() + "/" + name; }

private slots:
    void frameFileBytes() {
        // The file is four little-endian 32-bit numbers: left, top, right and bottom. For example
        // 914 is 0x392, stored as 92 03 00 00.
        QVERIFY(WriteFrameFile(Path("cat.bmp.~rt"), TRect{0, 14, 914, 700}));
        QCOMPARE(ReadAll(Path("cat.bmp.~rt")),
                 QByteArray::fromHex("000000000e00000092030000bc020000"));
        QCOMPARE(ReadFrameFile(Path("cat.bmp.~rt")), std::optional<TRect>(TRect{0, 14, 914, 700}));
        // Negative and extreme values must come back unchanged, even where right and bottom make
        // no sensible rectangle. The smallest int is written as a difference because 2147483648 is
        // not an int literal.
        QVERIFY(WriteFrameFile(Path("neg.~rt"), TRect{-1, -2, 2147483647, -2147483647 - 1}));
        QCOMPARE(ReadFrameFile(Path("neg.~rt")),
                 std::optional<TRect>(TRect{-1, -2, 2147483647, -2147483647 - 1}));
        // The suffix goes after the whole name, so ".bmp" stays in it.
        QCOMPARE(FrameFilePath("/w/cat.bmp"), QString("/w/cat.bmp.~rt"));
    }

    // The copy reaches the file in blocks of a megabyte: one short block, or several.
    void workCopyIsAPixelExact24BitBitmap_data() {
        // The small picture has 7 rows of 904 bytes, far below one block. The large one has 1203
        // rows of 3004 bytes, 3613812 in all, so it needs more than three. Both widths leave one
        // byte of padding in a row.
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(301, 7);
        QTest::newRow("several blocks") << QSize(1001, 1203);
    }
    void workCopyIsAPixelExact24BitBitmap() {
        QFETCH(QSize, size);
        QImage area = SolidImage(size.width(), size.height(), BackgroundColor);
        // One pixel per column, each in the next row down and wrapping at the bottom, so a shifted
        // row or column shows up.
        for (int x = 0; x < size.width(); ++x)
            SetPixel(area, x, x % size.height(), TColor(x * 54321));
        SaveWorkCopy(area, TRect{0, 0, size.width(), size.height()}, Path("pic.bmp"));
        QImageReader reader(Path("pic.bmp"), "bmp");
        QImage back = reader.read();
        QCOMPARE(back.convertToFormat(QImage::Format_RGB888), area);
        const QByteArray bytes = ReadAll(Path("pic.bmp"));
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        // Byte 28 of a BMP header, past the 14-byte file header, holds this value.
        QCOMPARE(int(bytes[28]), 24); // bits per pixel
    }

    // Each save keeps the copy it replaced and the next save writes over it, cut to its own
    // length. A spare that still names a work copy, as a save cut off after linking it leaves,
    // or that is no file, is never written over.
    void savesWriteOverOnlyAFreeSpare_data() {
        QTest::addColumn<QString>("spare");
        QTest::newRow("larger copy") << "larger";
        QTest::newRow("still a work copy") << "linked";
        QTest::newRow("a folder") << "folder";
    }
    // The saves of "b.bmp" must take over the spare's file in the first case only. The inode
    // number tells, since a file written over keeps it and a new file gets another.
    void savesWriteOverOnlyAFreeSpare() {
        QFETCH(QString, spare);
        QTemporaryDir dir;
        const auto path = [&](const char* name) { return dir.path() + "/" + name; };
        const QByteArray sparePath = QFile::encodeName(path(".spare.new"));
        const QImage big = SolidImage(640, 480, BackgroundColor);
        const QImage small = SolidImage(31, 7, TColor(0x123456));
        SaveWorkCopy(big, TRect{0, 0, 640, 480}, path("a.bmp"));
        // Saving "a.bmp" a second time turns its first copy into the spare. The hard link instead
        // makes the spare and "a.bmp" one and the same file, and the folder is something that
        // can't be written as a file.
        if (spare == "larger")
            SaveWorkCopy(big, TRect{0, 0, 640, 480}, path("a.bmp"));
        else if (spare == "linked")
            QCOMPARE(link(QFile::encodeName(path("a.bmp")).constData(), sparePath.constData()), 0);
        else
            QVERIFY(QDir(dir.path()).mkdir(".spare.new"));
        struct stat before {};
        QCOMPARE(lstat(sparePath.constData(), &before), 0);
        // In the linked case, writing into the spare would change these bytes through the other
        // name.
        const QByteArray a = ReadAll(path("a.bmp"));

        SaveWorkCopy(small, TRect{0, 0, 31, 7}, path("b.bmp"));
        QCOMPARE(ReadAll(path("a.bmp")), a);
        QCOMPARE(QImageReader(path("b.bmp"), "bmp").read().convertToFormat(QImage::Format_RGB888),
                 small);
        // A row of 31 pixels takes 93 bytes, padded to 96, so the file has 726 bytes. The spare
        // had 921654, and a save that did not cut it would leave the old tail.
        QCOMPARE(QFileInfo(path("b.bmp")).size(), 54 + 7 * 96);
        struct stat after {};
        QCOMPARE(stat(QFile::encodeName(path("b.bmp")).constData(), &after), 0);
        // The old file or folder still exists in the other two cases, so its inode number can't
        // have been handed out again by chance.
        QCOMPARE(after.st_ino == before.st_ino, spare == "larger");

        // This save makes a spare of the "b.bmp" just replaced wherever the name is free. Dropping
        // it must then remove a file but leave the folder.
        SaveWorkCopy(small, TRect{0, 0, 31, 7}, path("b.bmp"));
        DropSpare(dir.path() + "/");
        QCOMPARE(QFileInfo::exists(path(".spare.new")), spare == "folder");
    }

    // The disk fills up in the first block of the copy, or after some blocks are written.
    void failedSaveKeepsThePreviousCopy_data() {
        // The picture saved under the limit needs 5760054 bytes, so both limits stop it: 4096 at
        // once, and 3 << 20, which is 3145728, only after whole blocks have been written.
        QTest::addColumn<int>("diskLimit");
        QTest::newRow("first block") << 4096;
        QTest::newRow("later block") << (3 << 20);
    }
    void failedSaveKeepsThePreviousCopy() {
        QFETCH(int, diskLimit);
        QTemporaryDir work;
        const QString path = work.filePath("keep.bmp");
        // Must come before the limit is set, as even this small copy takes 6134 bytes and would
        // not fit under 4096.
        SaveWorkCopy(SolidImage(50, 40, 0x123456), TRect{1, 2, 3, 4}, path);
        const QByteArray oldBytes = ReadAll(path);
        {
            const FileSizeLimit diskFull(static_cast<rlim_t>(diskLimit));
            try {
                SaveWorkCopy(SolidImage(1600, 1200, White), TRect{5, 6, 7, 8}, path);
                QFAIL("the save reported success");
            } catch (const PinsolaError& error) {
                // The message gives the name that the caller asked for, not the staged one on
                // which the write failed.
                QCOMPARE(QString::fromStdString(error.what()), "Cannot create file " + path);
            }
        }
        QCOMPARE(ReadAll(path), oldBytes);
        QCOMPARE(ReadFrameFile(path + ".~rt"), std::optional<TRect>(TRect{1, 2, 3, 4}));
        // Neither a half-written staged file nor a spare may remain, or a later save or recovery
        // would find it.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"keep.bmp", "keep.bmp.~rt"}));
    }

    // The folder is synced once per save, after both files are in place: a rename lasts through a
    // power cut only once its folder is synced. A frame completed at recovery is synced too.
    void movesAreSyncedOnceInPlace_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("first save") << "";
        QTest::newRow("save over the last pair, into the spares") << "two saves";
        QTest::newRow("frame completed at recovery") << "frame staged";
    }
    void movesAreSyncedOnceInPlace() {
        QFETCH(QString, before);
        QTemporaryDir work;
        const QString path = work.filePath("a.bmp");
        const TRect frame{1, 2, 3, 4};
        // The same frame as it must stand in the file, so that the log can compare bytes without
        // parsing them.
        const QByteArray frameBytes = QByteArray::fromHex("01000000020000000300000004000000");
        // The second save moves the first pair to the spare names, so the save under test finds
        // both spares to write into.
        if (before == "two saves") {
            SaveWorkCopy(SolidImage(40, 30, Red), TRect{5, 6, 7, 8}, path);
            SaveWorkCopy(SolidImage(40, 30, Green), TRect{5, 6, 7, 8}, path);
        }
        // The state after a cut between the two moves: the copy is in place while its new frame
        // still waits at the staged name.
        if (before == "frame staged") {
            SaveWorkCopy(SolidImage(40, 30, Red), TRect{5, 6, 7, 8}, path);
            QVERIFY(WriteFrameFile(path + ".~rt.new", frame));
        }
        // The pair replaced by the third save becomes the spares in turn, so they are expected in
        // the folder at the last step.
        const QStringList spares =
            before == "two saves" ? QStringList{".spare.new", ".spare.~rt.new"} : QStringList();
        // Created after the preparation, whose saves would otherwise add steps of their own.
        StepLog log(work.path());
        if (before == "frame staged")
            FinishInterruptedSave(path);
        else
            SaveWorkCopy(SolidImage(40, 30, Blue), frame, path);

        QVERIFY(!log.Steps.isEmpty());
        // The snapshot belongs to the sync itself: by then both files must be at their final
        // names, with the new frame's bytes. A sync before the moves would fail here.
        const Step& last = log.Steps.last();
        QCOMPARE(last.Kind, DurableStep::FolderSynced);
        QCOMPARE(last.Name, QFileInfo(work.path()).fileName());
        QCOMPARE(last.Entries, spares + QStringList({"a.bmp", "a.bmp.~rt"}));
        QCOMPARE(last.Frame, frameBytes);
        QCOMPARE(
            std::count_if(log.Steps.begin(), log.Steps.end(),
                          [](const Step& step) { return step.Kind == DurableStep::FolderSynced; }),
            1);
        // The copy is synced first, then the frame, both still under staged names, and the folder
        // last. So no file gets its final name before its contents are on disk.
        if (before != "frame staged") {
            QCOMPARE(log.Steps.size(), 3);
            QCOMPARE(log.Steps[0].Name, "a.bmp.new");
            QCOMPARE(log.Steps[1].Name, "a.bmp.~rt.new");
            QCOMPARE(QImageReader(path, "bmp").read().convertToFormat(QImage::Format_RGB888),
                     SolidImage(40, 30, Blue));
        }
    }

    // A frame file that cannot be staged keeps the copy out too: the earlier pair stays whole.
    void aFrameThatCannotBeStagedKeepsTheCopyOut() {
        QTemporaryDir work;
        const QString path = work.filePath("a.bmp");
        SaveWorkCopy(SolidImage(40, 30, Red), TRect{1, 2, 3, 4}, path);
        const QByteArray copy = ReadAll(path);
        // A folder at the staged name makes creating the frame file fail whatever the user's
        // rights are.
        QVERIFY(QDir(work.path()).mkdir("a.bmp.~rt.new"));
        try {
            SaveWorkCopy(SolidImage(40, 30, Blue), TRect{5, 6, 7, 8}, path);
            QFAIL("the save reported success");
        } catch (const PinsolaError& error) {
            QCOMPARE(QString::fromStdString(error.what()), "Cannot create file " + path + ".~rt");
        }
        QCOMPARE(ReadAll(path), copy);
        QCOMPARE(ReadFrameFile(path + ".~rt"), std::optional<TRect>(TRect{1, 2, 3, 4}));
        // The copy had to be staged too, and its "a.bmp.new" must be gone again; the folder in the
        // way is left alone.
        QCOMPARE(Entries(work.path()), (QStringList{"a.bmp", "a.bmp.~rt", "a.bmp.~rt.new"}));
    }

    // Recovery moves in only a regular file: whatever else sits at a staged name stays where it
    // is, also where no frame file is in its way.
    void recoveryMovesOnlyRegularFiles_data() {
        QTest::addColumn<QString>("staged");
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder at the staged frame") << "a.bmp.~rt.new"
                                                    << "folder";
        QTest::newRow("link at the staged frame") << "a.bmp.~rt.new"
                                                  << "link";
        QTest::newRow("pipe at the staged frame") << "a.bmp.~rt.new"
                                                  << "pipe";
    }
    void recoveryMovesOnlyRegularFiles() {
        QFETCH(QString, staged);
        QFETCH(QString, kind);
        QTemporaryDir work;
        const QString path = work.filePath("a.bmp");
        SaveWorkCopy(SolidImage(40, 30, Red), TRect{1, 2, 3, 4}, path);
        // With the frame gone, its final name is free, so nothing but the kind of the staged entry
        // can hold the move back.
        QVERIFY(QFile::remove(path + ".~rt"));
        const QByteArray copy = ReadAll(path);
        // The link's target is a valid frame file, kept outside the work folder so that it does
        // not appear in the listing.
        const QString elsewhere = dir_.path() + "/elsewhere.~rt";
        QVERIFY(WriteFrameFile(elsewhere, TRect{9, 9, 9, 9}));
        const QByteArray stagedPath = QFile::encodeName(work.filePath(staged));
        if (kind == "folder")
            QVERIFY(QDir(work.path()).mkdir(staged));
        else if (kind == "link")
            QCOMPARE(symlink(QFile::encodeName(elsewhere).constData(), stagedPath.constData()), 0);
        else
            QCOMPARE(mkfifo(stagedPath.constData(), 0600), 0);
        const QStringList entries = Entries(work.path());

        FinishInterruptedSave(path);
        QCOMPARE(Entries(work.path()), entries);
        QCOMPARE(ReadAll(path), copy);
        QCOMPARE(ReadFrameFile(elsewhere), std::optional<TRect>(TRect{9, 9, 9, 9}));
        // lstat looks at the entry itself; stat would follow the link to a regular file and the
        // check below would fail.
        struct stat status {};
        QCOMPARE(lstat(stagedPath.constData(), &status), 0);
        QVERIFY(!S_ISREG(status.st_mode));
    }

    // One holder at a time, whatever an older version left at ".lock"; the lock is on the
    // folder itself, so it adds no entry, and clearing leaves the folder as it was before.
    void theLockHasOneHolderAndLeavesNoTrace_data() {
        QTest::addColumn<QString>("stray"); // what sits at ".lock" beforehand
        QTest::newRow("nothing") << "";
        QTest::newRow("file") << "file";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link") << "link";
        QTest::newRow("pipe") << "pipe";
    }
    void theLockHasOneHolderAndLeavesNoTrace() {
        QFETCH(QString, stray);
        QTemporaryDir work;
        const QString folder = work.path() + "/";
        const QByteArray strayPath = QFile::encodeName(folder + ".lock");
        // Each kind would upset a lock file opened at this name in its own way: the link leads
        // nowhere, and opening a pipe can block until another process opens its other end.
        if (stray == "file")
            QVERIFY(QFile(folder + ".lock").open(QIODevice::WriteOnly));
        else if (stray == "folder")
            QVERIFY(QDir(folder).mkdir(".lock"));
        else if (stray == "link")
            QCOMPARE(symlink("/nowhere", strayPath.constData()), 0);
        else if (stray == "pipe")
            QCOMPARE(mkfifo(strayPath.constData(), 0600), 0);
        const QStringList before = Entries(folder);
        {
            const WorkFolderLock first(folder);
            QCOMPARE(first.Result(), WorkFolderLock::Outcome::Taken);
            // Both locks are in one process, so the second must be refused because of the first
            // object and not because of another process.
            const WorkFolderLock second(folder);
            QCOMPARE(second.Result(), WorkFolderLock::Outcome::HeldElsewhere);
            // The temporary QFile is closed at once and leaves an empty file, the only entry that
            // the listing may count; the stray one is not part of it.
            QVERIFY(QFile(folder + "a.bmp").open(QIODevice::WriteOnly));
            FileListing listing;
            listing.PointAt(folder);
            QCOMPARE(listing.Count(), 1);
            ClearWorkFolder(listing, folder);
            QCOMPARE(Entries(folder), before);
        }
        QCOMPARE(Entries(folder), before);
        // The first lock ended with the block above, so the folder must be free again without any
        // clean-up.
        const WorkFolderLock again(folder);
        QCOMPARE(again.Result(), WorkFolderLock::Outcome::Taken);
        // A folder that can't be locked at all has its own outcome, so it is not mistaken for one
        // in use.
        QCOMPARE(WorkFolderLock(folder + "missing/").Result(),
                 WorkFolderLock::Outcome::Unavailable);
    }

    // The folder "gone" is never created, and the save must report that as an error instead of
    // making it.
    void saveIntoAMissingFolderFails() {
        QVERIFY_THROWS_EXCEPTION(
            PinsolaError, SaveWorkCopy(SolidImage(2, 2, White), TRect{}, Path("gone/x.bmp")));
    }

    void clearingDeletesOnlyListedFiles() {
        QTemporaryDir work;
        // Matching ignores case and looks at the end of the name: "B.BMP" and "c.~RT" go, the text
        // file and the PNG stay.
        for (const char* name : {"a.bmp", "a.bmp.~rt", "B.BMP", "c.~RT", "keep.txt", "keep.png"})
            QVERIFY(QFile(work.filePath(name)).open(QIODevice::WriteOnly));
        // A folder stays even when its name ends like that of a work copy.
        QDir(work.path()).mkdir("folder.bmp");
        FileListing listing;
        ClearWorkFolder(listing, work.path() + "/");
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{"folder.bmp", "keep.png", "keep.txt"}));
        QCOMPARE(listing.Count(), 0);
        // A missing folder is an error, not an empty folder with nothing to delete.
        QVERIFY_THROWS_EXCEPTION(PinsolaError, ClearWorkFolder(listing, work.path() + "/missing/"));
    }
};

QTEST_MAIN(TestWorkFolder)
#include "test_work_folder.moc"
