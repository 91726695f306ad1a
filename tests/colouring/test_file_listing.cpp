/*
 * Checks how picture files are found in a folder, ordered and selected by index, and how a second,
 * overlay folder is merged in. A FileListing is pointed at a folder first, then each index below
 * Count is selected and its path read back. Pointing leaves nothing selected, which shows as index
 * -1 and an empty path. Most tests create real files in a temporary folder, while the merge table
 * hands plain name lists to MergeListings and needs no files on disk.
 */
#include "types/PinsolaError.h"
#include "workfolder/FileListing.h"
#include "workfolder/MergedListing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestFileListing : public QObject {
    Q_OBJECT
private slots:
    void listsPictureAndFrameFilesSortedIgnoringCase() {
        QTemporaryDir dir;
        // Five of these names belong in the list. The others each miss a condition: notes.txt and
        // a.bmpx end differently, .hidden.bmp starts with a dot, and bmp has no dot before its
        // ending.
        for (const char* name : {"c.bmp", "B.BMP", "a.bmp", "x.bmp.~rt", "Y.~RT", "notes.txt",
                                 ".hidden.bmp", "bmp", "a.bmpx"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        // A folder named like a picture must stay out, so the name alone cannot decide what is
        // listed.
        QDir(dir.path()).mkdir("sub.bmp");
        FileListing listing;
        listing.PointAt(dir.path() + "/");
        QCOMPARE(listing.SelectedIndex(), -1);
        QCOMPARE(listing.SelectedPath(), QString());
        QStringList names;
        for (int i = 0; i < listing.Count(); ++i) {
            listing.Select(i);
            QCOMPARE(listing.SelectedIndex(), i);
            // The extra 1 drops the slash after the folder, leaving the bare name.
            names << listing.SelectedPath().mid(dir.path().size() + 1);
        }
        // Plain character order would put B.BMP and Y.~RT ahead of the lower-case names.
        QCOMPARE(names, (QStringList{"a.bmp", "B.BMP", "c.bmp", "x.bmp.~rt", "Y.~RT"}));
    }

    void emptyListingSelectsNothing() {
        QTemporaryDir dir;
        FileListing listing;
        listing.PointAt(dir.path() + "/");
        // With a count of 0, index 0 is already past the end; selecting it must leave the index at
        // -1.
        listing.Select(0);
        QCOMPARE(listing.SelectedIndex(), -1);
        QCOMPARE(listing.SelectedPath(), QString());
    }

    void mergedListingKeepsNameOrderAndPrefersTheOverlay_data() {
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("overlay");
        QTest::addColumn<QStringList>("expected"); // "b:" base folder, "o:" overlay folder
        QTest::newRow("no overlay keeps the base order")
            << QStringList{"a.bmp", "B.bmp", "c.bmp"} << QStringList{}
            << QStringList{"b:a.bmp", "b:B.bmp", "b:c.bmp"};
        QTest::newRow("only overlay")
            << QStringList{} << QStringList{"x.bmp"} << QStringList{"o:x.bmp"};
        QTest::newRow("interleaved ignoring case")
            << QStringList{"auto.bmp", "Kocka.bmp", "ryba.bmp"}
            << QStringList{"Dum.bmp", "kotva.bmp", "Zebra.bmp"}
            << QStringList{"b:auto.bmp",  "o:Dum.bmp",  "b:Kocka.bmp",
                           "o:kotva.bmp", "b:ryba.bmp", "o:Zebra.bmp"};
        // Three base names and one overlay name give three entries, not four: the duplicate
        // replaces the base file without moving it.
        QTest::newRow("same name: the overlay's file in its place")
            << QStringList{"auto.bmp", "kocka.bmp", "ryba.bmp"} << QStringList{"kocka.bmp"}
            << QStringList{"b:auto.bmp", "o:kocka.bmp", "b:ryba.bmp"};
        QTest::newRow("names differing in case are two pictures")
            << QStringList{"kocka.bmp"} << QStringList{"Kocka.bmp"}
            << QStringList{"o:Kocka.bmp", "b:kocka.bmp"};
    }
    void mergedListingKeepsNameOrderAndPrefersTheOverlay() {
        QFETCH(QStringList, base);
        QFETCH(QStringList, overlay);
        QFETCH(QStringList, expected);
        // The anchor limits the change to the leading mark, so b:a.bmp becomes
        // /share/predlohy/a.bmp.
        expected.replaceInStrings(QRegularExpression("^b:"), "/share/predlohy/");
        expected.replaceInStrings(QRegularExpression("^o:"), "/home/predlohy/");
        QCOMPARE(MergeListings("/share/predlohy/", base, "/home/predlohy/", overlay), expected);
    }

    void listingWithOverlayFolder() {
        QTemporaryDir dir;
        const QString bundled = dir.path() + "/bundled/";
        const QString own = dir.path() + "/own/";
        QVERIFY(QDir().mkpath(bundled) && QDir().mkpath(own));
        for (const QString& path : {bundled + "a.bmp", bundled + "c.bmp", own + "B.bmp",
                                    own + "c.bmp", own + "notes.txt"})
            QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        FileListing listing;
        listing.PointAt(bundled, own);
        QStringList paths;
        for (int i = 0; i < listing.Count(); ++i) {
            listing.Select(i);
            paths << listing.SelectedPath();
        }
        QCOMPARE(paths, (QStringList{bundled + "a.bmp", own + "B.bmp", own + "c.bmp"}));

        // A missing overlay folder counts as an empty one, so only the two bundled files remain.
        // The selection left at index 2 by the loop must also be dropped.
        listing.PointAt(bundled, dir.path() + "/missing/");
        QCOMPARE(listing.Count(), 2);
        QCOMPARE(listing.SelectedIndex(), -1);
        // The base folder is required: its absence is an error even when the overlay exists.
        QVERIFY_THROWS_EXCEPTION(PinsolaError, listing.PointAt(dir.path() + "/gone/", own));
    }

    void missingFolderFailsNamingIt() {
        QTemporaryDir dir;
        FileListing listing;
        // The listing starts on a folder that works, so the failure below comes from moving an
        // already used listing.
        listing.PointAt(dir.path() + "/");
        const QString missing = dir.path() + "/gone/";
        try {
            listing.PointAt(missing);
            QFAIL("no error");
        } catch (const PinsolaError& error) {
            QVERIFY(QString::fromStdString(error.what()).contains(missing));
        }
    }
};

QTEST_APPLESS_MAIN(TestFileListing)
#include "test_file_listing.moc"
