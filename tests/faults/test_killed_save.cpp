// A save killed at random moments leaves the previous or the new work copy, whole, with its own
// frame file: never a torn bitmap, never a frame of the other version.

#include "CellPicture.h"
#include "FaultSupport.h"
#include "SaveVersions.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "workfolder/WorkFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

namespace {

constexpr int Kills = 200;

// Starts the saver, lets it finish two saves, and kills it somewhere within the next one.
bool KillDuringSave(const QString& workCopy, QRandomGenerator& random) {
    QProcess saver;
    saver.start(SAVE_UNTIL_KILLED, {workCopy, QString::number(random.bounded(2))});
    const auto nextSave = [&] {
        while (!saver.canReadLine())
            if (!saver.waitForReadyRead(-1))
                return false;
        saver.readLine();
        return true;
    };
    if (!nextSave())
        return false;
    QElapsedTimer cycle;
    cycle.start();
    if (!nextSave())
        return false;
    const qint64 saveTime = cycle.nsecsElapsed();
    QThread::usleep(random.bounded(saveTime / 1000 + 1));
    saver.kill();
    return saver.waitForFinished(-1) && saver.exitStatus() == QProcess::CrashExit;
}

// Starts the program that fills one cell after another, lets it report at least two fills, and
// kills it somewhere within a later one. Returns the number of fills it reported, or -1.
int KillWhileFilling(const QString& programDir, const QString& picture, QRandomGenerator& random) {
    QProcess filler;
    filler.start(FILL_UNTIL_KILLED, {programDir, picture});
    int reported = 0;
    const auto nextFill = [&] {
        while (!filler.canReadLine())
            if (!filler.waitForReadyRead(-1))
                return false;
        reported = filler.readLine().trimmed().split(' ').last().toInt();
        return true;
    };
    if (!nextFill() || !nextFill())
        return -1;
    QElapsedTimer cycle;
    cycle.start();
    if (!nextFill())
        return -1;
    QThread::usleep(random.bounded(cycle.nsecsElapsed() / 1000 * 2 + 1));
    filler.kill();
    if (!filler.waitForFinished(-1) || filler.exitStatus() != QProcess::CrashExit)
        return -1;
    // Lines written before the kill but not yet read count too.
    while (filler.canReadLine())
        reported = filler.readLine().trimmed().split(' ').last().toInt();
    return reported;
}

} // namespace

class TestKilledSave : public QObject {
    Q_OBJECT

private slots:
    // The two moments a save can be cut off at, set up by hand: before the copy was moved in,
    // and between moving in the copy and its frame file.
    void interruptedSaveIsUndoneOrCompleted_data() {
        QTest::addColumn<bool>("copyMovedIn");
        QTest::addColumn<int>("shownVersion");
        QTest::newRow("copy still staged: undone") << false << 0;
        QTest::newRow("frame still staged: completed") << true << 1;
    }
    void interruptedSaveIsUndoneOrCompleted() {
        QFETCH(bool, copyMovedIn);
        QFETCH(int, shownVersion);
        ProgramFolder folder(false, true);
        WriteAll(folder.Path() + "nastaveni.ini", "otevripromaz_temp=0\n");
        const QString workCopy = folder.Work() + "picture.bmp";
        SaveWorkCopy(SaveVersions::Area(0), SaveVersions::Frame(0), workCopy);
        SaveWorkCopy(SaveVersions::Area(1), SaveVersions::Frame(1), folder.Work() + "new.bmp");
        if (copyMovedIn)
            QVERIFY(QFile::remove(workCopy));
        QVERIFY(QFile::rename(folder.Work() + "new.bmp", workCopy + (copyMovedIn ? "" : ".new")));
        QVERIFY(QFile::rename(folder.Work() + "new.bmp.~rt", workCopy + ".~rt.new"));

        auto form = StartPinsola(folder.Path(), {folder.Path() + "picture.bmp"},
                                 SaveVersions::AreaSize + QSize(110, 0));
        QVERIFY(form);
        QCOMPARE(form->Area().Canvas().Image(), SaveVersions::Area(shownVersion));
        QCOMPARE(form->Area().PictureRect(), SaveVersions::Frame(shownVersion));
        QCOMPARE(QDir(folder.Work()).entryList(QDir::Files, QDir::Name),
                 (QStringList{"picture.bmp", "picture.bmp.~rt"}));
    }

    void killedSaveLeavesAWholePair() {
        ProgramFolder folder(false, true);
        WriteAll(folder.Path() + "nastaveni.ini", "otevripromaz_temp=0\n");
        const QString picture = folder.Path() + "picture.bmp";
        const QString workCopy = folder.Work() + "picture.bmp";
        const QSize screen = SaveVersions::AreaSize + QSize(110, 0); // single-picture mode
        const QImage versions[] = {SaveVersions::Area(0), SaveVersions::Area(1)};
        QRandomGenerator random(20240917);
        for (int kill = 0; kill < Kills; ++kill) {
            QVERIFY(KillDuringSave(workCopy, random));
            // What the program shows when the picture comes back, as the next start would.
            auto form = StartPinsola(folder.Path(), {picture}, screen);
            QVERIFY(form);
            const QImage& shown = form->Area().Canvas().Image();
            const int version = shown == versions[0] ? 0 : shown == versions[1] ? 1 : -1;
            QVERIFY2(version >= 0, qPrintable(QString("kill %1: a torn work copy").arg(kill)));
            QVERIFY2(form->Area().PictureRect() == SaveVersions::Frame(version),
                     qPrintable(QString("kill %1: the frame of the other version").arg(kill)));
            QCOMPARE(QFileInfo(workCopy + ".~rt").size(), 16);
        }
    }

    // Saving as you go, killed at random moments: the work copy is whole and holds every fill
    // the program reported, and at most the one it was busy with.
    void killedSaveAsYouGoLosesAtMostTheLastFill() {
        ProgramFolder folder(false, true);
        WriteAll(folder.Path() + "nastaveni.ini",
                 "otevripromaz_temp=0\nukladat_prubezne=1\npocet_barev=1\nbarva=255\n");
        const QString picture = folder.Path() + "cells.bmp";
        WriteBmp(picture, CellPicture::Template());
        QRandomGenerator random(20261215);
        for (int kill = 0; kill < 40; ++kill) {
            for (const QString& name : QDir(folder.Work()).entryList(QDir::Files))
                QVERIFY(QFile::remove(folder.Work() + name));
            const int reported = KillWhileFilling(folder.Path(), picture, random);
            QVERIFY(reported >= 3);
            auto form = StartPinsola(folder.Path(), {picture}, CellPicture::Size + QSize(110, 0));
            QVERIFY(form);
            // The filled cells come first: every reported one, and perhaps the next.
            int filled = 0;
            while (filled < CellPicture::Cells &&
                   form->Area().Canvas().PixelColor(CellPicture::Cell(filled).x(),
                                                    CellPicture::Cell(filled).y()) == 0x0000FF)
                ++filled;
            for (int i = filled; i < CellPicture::Cells; ++i)
                QCOMPARE(form->Area().Canvas().PixelColor(CellPicture::Cell(i).x(),
                                                          CellPicture::Cell(i).y()),
                         White);
            QVERIFY2(filled == reported || filled == reported + 1,
                     qPrintable(QString("kill %1: %2 fills reported, %3 kept")
                                    .arg(kill)
                                    .arg(reported)
                                    .arg(filled)));
            QCOMPARE(QFileInfo(folder.Work() + "cells.bmp.~rt").size(), 16);
        }
    }
};

QTEST_MAIN(TestKilledSave)
#include "test_killed_save.moc"
