// A templates folder holding whatever may land in it: the program starts, visits every entry in
// both directions, and shows each picture it can read.

#include "FaultSupport.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

namespace {

struct Readable {
    QString Name;
    QSize Size;
    TColor Color;
};

// Pictures of different sizes and colours, so that each tells itself apart on screen. The first
// sorts first, so that the area holds a picture from the start.
const QList<Readable> ReadablePictures = {
    {"0 with  blanks .bmp", {300, 200}, 0x0000FF},
    {QString::fromUtf8("h kočička žluťoučká.bmp"), {200, 300}, 0x00FF00},
    {"i new\nline.bmp", {500, 100}, 0xFF0000},
    {"j plain.bmp", {100, 100}, 0x00FFFF},
    {"k link.bmp", {640, 480}, 0xFF00FF},
};

} // namespace

class TestHostileFolders : public QObject {
    Q_OBJECT
    ProgramFolder folder_;

    void FillTemplates() {
        const QString templates = folder_.Templates();
        for (const Readable& r : ReadablePictures)
            if (r.Name != "k link.bmp")
                WriteBmp(templates + r.Name, SolidImage(r.Size.width(), r.Size.height(), r.Color));
        WriteBmp(folder_.Path() + "elsewhere.bmp", SolidImage(640, 480, 0xFF00FF));
        QVERIFY(QFile::link(folder_.Path() + "elsewhere.bmp", templates + "k link.bmp"));

        const QByteArray valid = ReadAll(templates + "j plain.bmp");
        WriteAll(templates + "a empty.bmp", {});
        WriteAll(templates + "b truncated.bmp", valid.chopped(100));
        QByteArray huge = valid.left(54) + QByteArray(1000, '\xFF');
        huge.replace(18, 8, QByteArray::fromHex("a0860100a0860100")); // 100000 x 100000
        WriteAll(templates + "c huge.bmp", huge);
        QVERIFY(QDir(templates).mkdir("d folder.bmp"));
        WriteAll(templates + "e unreadable.bmp", valid);
        QVERIFY(QFile::setPermissions(templates + "e unreadable.bmp", {}));
        QVERIFY(QFile::link(templates + "gone.bmp", templates + "f dangling.bmp"));
    }

private slots:
    void visitsEveryEntryAndShowsWhatItCanRead() {
        FillTemplates();
        const PermissionsEnforced asAnyUser;
        auto form = StartPinsola(folder_.Path());
        QVERIFY(form);

        // Only files are listed: neither the folder nor the dangling link.
        const QStringList expected{ReadablePictures[0].Name, "a empty.bmp",
                                   "b truncated.bmp",        "c huge.bmp",
                                   "e unreadable.bmp",       ReadablePictures[1].Name,
                                   ReadablePictures[2].Name, ReadablePictures[3].Name,
                                   ReadablePictures[4].Name};
        const int n = form->Listing().Count();
        QCOMPARE(n, expected.size());

        // Forward through every entry and round to the first again, then back the same way.
        auto* next = Child<QToolButton>(*form, "SpeedButton2");
        auto* previous = Child<QToolButton>(*form, "SpeedButton1");
        ErrorBoxCatcher boxes;
        QList<QImage> shown(n);
        QImage last = form->Area().Canvas().Image();
        for (int step = 0; step <= n; ++step) {
            if (step > 0)
                next->click();
            const int i = step % n;
            QCOMPARE(form->CurrentFile(), folder_.Templates() + expected[i]);
            const QImage& area = form->Area().Canvas().Image();
            const auto readable =
                std::find_if(ReadablePictures.begin(), ReadablePictures.end(),
                             [&](const Readable& r) { return r.Name == expected[i]; });
            if (readable != ReadablePictures.end())
                QCOMPARE(PixelAt(area, 457, 355), readable->Color);
            else
                QCOMPARE(area, last); // an unreadable entry leaves the previous picture shown
            if (step < n)
                shown[i] = area;
            last = area;
        }
        // Every entry left behind a work copy of what it showed, and shows it again.
        for (int i = n - 1; i >= 0; --i) {
            previous->click();
            QCOMPARE(form->CurrentFile(), folder_.Templates() + expected[i]);
            QCOMPARE(form->Area().Canvas().Image(), shown[i]);
        }
        QCOMPARE(boxes.Texts, QStringList());
        QVERIFY(form->close());
    }
};

QTEST_MAIN(TestHostileFolders)
#include "test_hostile_folders.moc"
