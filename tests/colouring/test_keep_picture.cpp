/*
 * Checks how a finished picture is kept as a PNG: the name it gets, the folder it lands in, what
 * happens when that name is taken and what is reported when the folder refuses new files. The
 * set-up points the user's Pictures folder into a temporary home, so KeptPicturesFolder() resolves
 * there and the real one stays untouched. The tests pass one fixed moment to KeepPicture, which
 * makes the file names predictable, and then look at the folder itself. That folder is removed
 * after each test, so a test that needs it beforehand makes it.
 */
#include "output/KeepPicture.h"
#include "support/DurableStepWatch.h"
#include "support/PermissionsEnforced.h"
#include "support/TestPictures.h"
#include "types/PinsolaError.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The one-digit second shows the zero padding: 7 has to come out as 07 in the names below.
const QDateTime Moment(QDate(2026, 12, 15), QTime(10, 42, 7));

// The single black pixel sits off both axes of symmetry, so a mirrored or shifted picture would
// not compare equal.
QImage Picture(TColor color) {
    QImage image = SolidImage(30, 20, color);
    SetPixel(image, 3, 4, Black);
    return image;
}

// QImage counts different pixel formats as unequal, so whatever the decoder returns is brought to
// RGB888 before comparing. An unreadable file gives a null image, which matches no expected
// picture.
QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    return reader.read().convertToFormat(QImage::Format_RGB888);
}

} // namespace

class TestKeepPicture : public QObject {
    Q_OBJECT
    QTemporaryDir home_;
    QString pictures_;

private slots:
    // A Pictures folder of its own, as the freedesktop user folders name it.
    void initTestCase() {
        // The accented letter also proves that the path is read as UTF-8.
        pictures_ = home_.filePath("Obrázky");
        QVERIFY(QDir(home_.path()).mkpath("config"));
        QFile dirs(home_.filePath("config/user-dirs.dirs"));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_PICTURES_DIR=\"" + pictures_.toUtf8() + "\"\n");
        dirs.close();
        // Has to be set before the first call of KeptPicturesFolder(), which is expected to follow
        // this configuration.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath("config")));
    }
    // Also runs after each data row; removing a folder that was never made does no harm.
    void cleanup() { QDir(pictures_).removeRecursively(); }

    void namedAfterThePictureAndTheTime_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("template") << "/p/predlohy/domek.bmp" << 1
                                  << "domek 2026-12-15 10-42-07.png";
        // Only the last suffix goes: "my cat.v2.BMP" keeps its ".v2".
        QTest::newRow("dots and blanks")
            << "my cat.v2.BMP" << 1 << "my cat.v2 2026-12-15 10-42-07.png";
        QTest::newRow("second of the second")
            << "domek.bmp" << 2 << "domek 2026-12-15 10-42-07 (2).png";
    }
    void namedAfterThePictureAndTheTime() {
        QFETCH(QString, picture);
        QFETCH(int, number);
        QFETCH(QString, name);
        QCOMPARE(KeptPictureName(picture, Moment, number), name);
    }

    void keptInPinsolaUnderPicturesBothCreated() {
        QCOMPARE(KeptPicturesFolder(), pictures_ + "/Pinsola");
        // The folder is synced last, with the picture in place under its name.
        QStringList syncedWith;
        WatchDurableSteps([&](DurableStep step, const QString& path) {
            // Each step overwrites the list and any step but the folder sync empties it, so the
            // name survives only if that sync comes last and the file is already there.
            syncedWith = step == DurableStep::FolderSynced ? QDir(path).entryList(QDir::Files)
                                                           : QStringList();
        });
        const QString path =
            KeepPicture(Picture(White), KeptPicturesFolder(), "x/domek.bmp", Moment);
        // The watcher holds a reference to the local list, so it is taken off before the function
        // ends.
        WatchDurableSteps({});
        QCOMPARE(syncedWith, QStringList{"domek 2026-12-15 10-42-07.png"});
        QCOMPARE(path, pictures_ + "/Pinsola/domek 2026-12-15 10-42-07.png");
        QCOMPARE(ReadPng(path), Picture(White));
        // Nothing staged is left behind.
        QCOMPARE(QDir(KeptPicturesFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"domek 2026-12-15 10-42-07.png"});
    }

    void aTakenNameIsNeverReplaced() {
        const QString folder = KeptPicturesFolder();
        QVERIFY(QDir().mkpath(folder));
        const QString taken = folder + "/domek 2026-12-15 10-42-07.png";
        WriteBmp(taken, Picture(Black)); // someone else's file under that name
        const QByteArray before = [&] {
            QFile file(taken);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const QString second = KeepPicture(Picture(White), folder, "domek.bmp", Moment);
        // Here both the plain name and " (2)" are taken, so the search has to go on to 3. The
        // different colour would reveal an overwritten second picture.
        const QString third = KeepPicture(Picture(0x00FF00), folder, "domek.bmp", Moment);
        QCOMPARE(second, folder + "/domek 2026-12-15 10-42-07 (2).png");
        QCOMPARE(third, folder + "/domek 2026-12-15 10-42-07 (3).png");
        QFile file(taken);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(ReadPng(second), Picture(White));
        QCOMPARE(ReadPng(third), Picture(0x00FF00));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }

    void anUnwritableFolderIsReported_data() {
        QTest::addColumn<QString>("locked");
        QTest::newRow("Pinsola folder") << "Pinsola";
        QTest::newRow("Pictures folder, Pinsola missing") << "";
    }
    void anUnwritableFolderIsReported() {
        QFETCH(QString, locked);
        const QString folder = KeptPicturesFolder();
        const QString lockedPath = locked.isEmpty() ? pictures_ : pictures_ + "/" + locked;
        QVERIFY(QDir().mkpath(lockedPath));
        // Reading and entering stay allowed; only making new entries in the folder is refused.
        QVERIFY(QFile::setPermissions(lockedPath, QFile::ReadOwner | QFile::ExeOwner));
        {
            PermissionsEnforced enforced;
            try {
                KeepPicture(Picture(White), folder, "domek.bmp", Moment);
                QFAIL("kept in an unwritable folder");
            } catch (const PinsolaError& error) {
                // The message names the picture file in both rows, even where the Pinsola folder
                // itself could not be made.
                QCOMPARE(QString::fromUtf8(error.what()),
                         "Cannot create file " + folder + "/domek 2026-12-15 10-42-07.png");
            }
        }
        // Deleting an entry needs write permission on the folder holding it, so this comes before
        // cleanup().
        QVERIFY(QFile::setPermissions(lockedPath,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A missing folder lists as empty too, so one check serves both rows.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestKeepPicture)
#include "test_keep_picture.moc"
