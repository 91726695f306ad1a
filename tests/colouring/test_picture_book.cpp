/*
 * Drives a PictureBook over real folders: it opens three small templates, moves between them,
 * colours one and closes the book, then compares the canvas and the files left in the work folder.
 * Each test row starts from a new ProgramFolder made in init, so the exact file counts and
 * listings hold. OpenThree brings a book to its first picture, and the tests go on from there.
 */
#include "support/ProgramFolder.h"
#include "support/TestPictures.h"
#include "workfolder/PictureBook.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The area is 4:3 and the templates are square, so a fitted picture leaves part of the area free.
constexpr int AreaWidth = 40;
constexpr int AreaHeight = 30;

} // namespace

class TestPictureBook : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolder> folder_;

    // Three white templates in a black border, listed as a.bmp, b.bmp, c.bmp.
    void OpenThree(PictureBook& book) {
        // Written out of order, so that starting on a.bmp shows the book sorts by name.
        for (const char* name : {"b.bmp", "a.bmp", "c.bmp"}) {
            QImage picture = SolidImage(10, 10, Black);
            for (int y = 1; y < 9; ++y)
                for (int x = 1; x < 9; ++x)
                    SetPixel(picture, x, y, White);
            WriteBmp(folder_->Templates() + name, picture);
        }
        book.OpenWorkFolder(folder_->Work(), false);
        book.OpenTemplates(folder_->Templates());
        QVERIFY(book.ShowCurrent(AreaWidth, AreaHeight));
    }
    QString NameOf(const QString& path) const { return QFileInfo(path).fileName(); }

private slots:
    void init() { folder_ = std::make_unique<ProgramFolder>(); }

    void movesWrapAroundKeepingTheColor_data() {
        QTest::addColumn<PictureBook::Direction>("direction");
        QTest::addColumn<QStringList>("visited");
        // Starting on a.bmp, Next wraps on its third move, while Previous wraps on its first.
        QTest::newRow("next") << PictureBook::Direction::Next
                              << QStringList{"b.bmp", "c.bmp", "a.bmp"};
        QTest::newRow("previous") << PictureBook::Direction::Previous
                                  << QStringList{"c.bmp", "b.bmp", "a.bmp"};
    }
    void movesWrapAroundKeepingTheColor() {
        QFETCH(PictureBook::Direction, direction);
        QFETCH(QStringList, visited);
        PictureBook book;
        OpenThree(book);
        QCOMPARE(NameOf(book.CurrentFile()), "a.bmp");
        book.Area().Canvas().SetBrushColor(Red);
        for (const QString& name : visited) {
            // Neighbour only looks ahead; the Move after it must land on the same file.
            QCOMPARE(NameOf(book.Neighbour(direction)), name);
            QVERIFY(book.Move(direction, AreaWidth, AreaHeight));
            QCOMPARE(NameOf(book.CurrentFile()), name);
            QCOMPARE(book.Area().Canvas().BrushColor(), Red);
        }
        // Every picture left was saved with its frame file, and nothing else was written.
        QCOMPARE(QDir(folder_->Work()).entryList(QDir::Files).size(), 6);
    }

    // The colouring of a picture comes back when the book returns to it, framed as before.
    void workComesBackAfterAMove() {
        PictureBook book;
        OpenThree(book);
        const TRect picture = book.Area().PictureRect();
        // If the picture filled the whole area, comparing its rectangle at the end would prove
        // little.
        QVERIFY(picture != (TRect{0, 0, AreaWidth, AreaHeight}));
        const QPoint inside((picture.Left + picture.Right) / 2, (picture.Top + picture.Bottom) / 2);
        book.Area().Canvas().SetBrushColor(Red);
        // The click must paint something, or the comparisons below would pass or fail for the
        // wrong reason.
        QVERIFY(!book.Area().Click(inside.x(), inside.y()).isEmpty());
        const QImage colored = book.Area().Canvas().Image();
        book.Move(PictureBook::Direction::Next, AreaWidth, AreaHeight);
        // The next template is still uncoloured, so the match after moving back has to come from
        // the saved work.
        QVERIFY(book.Area().Canvas().Image() != colored);
        book.Move(PictureBook::Direction::Previous, AreaWidth, AreaHeight);
        QCOMPARE(book.Area().Canvas().Image(), colored);
        QCOMPARE(book.Area().PictureRect(), picture);
    }

    void closeClearsOrSaves_data() {
        QTest::addColumn<bool>("clearWork");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("clear") << true << QStringList{};
        // No move was made, so Close itself saves a.bmp and its frame file; b.bmp and c.bmp were
        // not shown and have none.
        QTest::newRow("save") << false << QStringList{"a.bmp", "a.bmp.~rt", "old.bmp"};
    }
    void closeClearsOrSaves() {
        QFETCH(bool, clearWork);
        QFETCH(QStringList, left);
        // The temporary QFile closes at the end of the statement, leaving an empty file from
        // before the book was opened.
        QFile(folder_->Work() + "old.bmp").open(QIODevice::WriteOnly);
        PictureBook book;
        OpenThree(book);
        book.Close(clearWork);
        QCOMPARE(QDir(folder_->Work()).entryList(QDir::Files, QDir::Name), left);
    }
};

QTEST_GUILESS_MAIN(TestPictureBook)
#include "test_picture_book.moc"
