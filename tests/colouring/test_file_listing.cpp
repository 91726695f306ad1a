#include "FileListing.h"
#include "PinsolaError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFileListing : public QObject {
    Q_OBJECT
private slots:
    void listsPictureAndFrameFilesSortedIgnoringCase() {
        QTemporaryDir dir;
        for (const char* name : {"c.bmp", "B.BMP", "a.bmp", "x.bmp.~rt", "Y.~RT", "notes.txt",
                                 ".hidden.bmp", "bmp", "a.bmpx"})
            QVERIFY(QFile(dir.filePath(name)).open(QIODevice::WriteOnly));
        QDir(dir.path()).mkdir("sub.bmp");
        FileListing listing;
        listing.PointAt(dir.path() + "/");
        QCOMPARE(listing.SelectedIndex(), -1);
        QCOMPARE(listing.SelectedPath(), QString());
        QStringList names;
        for (int i = 0; i < listing.Count(); ++i) {
            listing.Select(i);
            QCOMPARE(listing.SelectedIndex(), i);
            names << listing.SelectedPath().mid(dir.path().size() + 1);
        }
        QCOMPARE(names, (QStringList{"a.bmp", "B.BMP", "c.bmp", "x.bmp.~rt", "Y.~RT"}));
    }

    void emptyListingSelectsNothing() {
        QTemporaryDir dir;
        FileListing listing;
        listing.PointAt(dir.path() + "/");
        listing.Select(0);
        QCOMPARE(listing.SelectedIndex(), -1);
        QCOMPARE(listing.SelectedPath(), QString());
    }

    void missingFolderFailsNamingIt() {
        QTemporaryDir dir;
        FileListing listing;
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
