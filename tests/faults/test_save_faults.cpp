// The work folder fails while the work is being saved: on an arrow press and on closing.

#include "FaultSupport.h"
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

enum class Fault { Unwritable, Removed, Full };
enum class Action { Arrow, Close };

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

// What the user sees and may go on from.
struct Scene {
    QString CurrentFile;
    int Selected;
    QImage Area;
    TRect Frame;
    TColor Colour;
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
        WriteAll(folder_->Path() + "nastaveni.ini",
                 clearOnClose ? "otevripromaz_temp=0\n"
                              : "otevripromaz_temp=0\nzavripromaz_temp=0\n");
        WriteBmp(folder_->Templates() + "a.bmp", SolidImage(640, 480, White));
        WriteBmp(folder_->Templates() + "b.bmp", SolidImage(300, 800, White));
        auto form = StartPinsola(folder_->Path());
        QVERIFY(form);

        // Colour a, leave it and come back, so that a work copy exists; then colour on.
        PickColour(*form, 4); // red
        ClickPicture(*form, {400, 300});
        Press(*form, "SpeedButton2");
        Press(*form, "SpeedButton1");
        PickColour(*form, 5);
        ClickPicture(*form, {400, 300});
        const QByteArray savedCopy = ReadAll(work + "a.bmp");
        const QByteArray savedFrame = ReadAll(work + "a.bmp.~rt");
        QVERIFY(!savedCopy.isEmpty());
        QCOMPARE(savedFrame.size(), 16);
        const Scene before = SceneOf(*form);
        QVERIFY(before.Area != QImage(work + "a.bmp").convertToFormat(QImage::Format_BGR888));

        {
            const InjectedFault injected(fault, folder_->Path());
            ErrorBoxCatcher boxes;
            if (action == Action::Arrow)
                Press(*form, "SpeedButton2");
            else
                QCOMPARE(form->close(), error.isEmpty());
            if (error.isEmpty()) {
                QCOMPARE(boxes.Texts, QStringList());
                QCOMPARE(ReadAll(work + "a.bmp"), savedCopy);
                return;
            }
            QTRY_COMPARE(boxes.Texts, QStringList{error.arg(work)});
            QVERIFY(form->isVisible());
            QVERIFY(SceneOf(*form) == before);
        }
        QCOMPARE(ReadAll(work + "a.bmp"), savedCopy);
        QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"a.bmp", "a.bmp.~rt", "b.bmp", "b.bmp.~rt"}));

        // The fault is gone: the same action now goes through.
        ErrorBoxCatcher boxes;
        if (action == Action::Arrow) {
            Press(*form, "SpeedButton2");
            QCOMPARE(form->CurrentFile(), folder_->Templates() + "b.bmp");
        } else {
            QVERIFY(form->close());
        }
        QCOMPARE(boxes.Texts, QStringList());
        if (!clearOnClose) {
            QCOMPARE(QImage(work + "a.bmp").convertToFormat(QImage::Format_BGR888), before.Area);
            QCOMPARE(ReadAll(work + "a.bmp.~rt"), savedFrame);
        }
    }
};

QTEST_MAIN(TestSaveFaults)
#include "test_save_faults.moc"
